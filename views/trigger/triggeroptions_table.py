# The grid of the trigger display options, for
# views/common/forms/make_options_ui.py (which provides box, button, line).
# One row per quantity with its phases A, B, C, N; the sequence voltages, the
# frequency, a line, then the statistics and OK.

PHASES = ['A', 'B', 'C', 'N']


def quantity(name, text):
    cells = []
    for p in PHASES:
        cell = box('checkBox%s%s' % (p, name), '%s %s' % (p, text), band=p if p != 'N' else None,
                   span=2 if p in 'BC' else 1)
        cells += [cell] if p in 'AN' else [cell, None]
    return cells


FORM = {
    'class': 'TriggerDisplayOptionsDialog',
    'title': '显示选择',
    'columns': 6,
    'size': (632, 208),
    'band_x2': '0.38',
    'rows': [
        quantity('VtUn', '电压突变量(%Un)'),
        quantity('ItUn', '电流突变量(%In)'),
        quantity('VoltTHD', '电压总谐波畸变量(%)'),
        quantity('AmpTHD', '电流总谐波畸变量(%)'),
        [box('checkBoxVneg', '电压负序(%)'), box('checkBoxVzero', '电压零序(%)', span=2)],
        [box('checkBoxFreq', '频率(Hz)')],
        line('line'),
        [box('checkBoxMax', '最大值'), box('checkBoxAvg', '平均值'), None, box('checkBoxMin', '最小值'), None,
         button('pushButton', '确定')],
    ],
}
