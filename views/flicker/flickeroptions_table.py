# The grid of the flicker display options, for
# views/common/forms/make_options_ui.py (which provides box, button, line).
# One row per list (1-minute, 10-minute, 2-hour), one column per phase, OK
# below the middle column.

LISTS = [('1M', '1分钟闪变'), ('10M', '10分钟闪变'), ('2H', '2小时闪变')]

FORM = {
    'class': 'FlickerDisplayOptionsDialog',
    'title': '显示选择',
    'columns': 3,
    'size': (490, 118),
    'band_x2': '0.37',
    'rows': [[box('checkBox%sFlicker%s' % (p, suffix), '%s %s' % (p, text), band=p) for p in 'ABC']
             for suffix, text in LISTS]
    + [[None, button('pushButton', '确定', min_width=80)]],
}
