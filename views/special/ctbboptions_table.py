# The grid of the CT-ratio display options, for
# views/common/forms/make_options_ui.py (which provides box, button, line):
# phase A, B, C in the columns; primary and secondary currents, angle
# differences and ratios in the rows; then the frequency and OK.

PHASES = ['A', 'B', 'C']


def quantity(name, text):
    return [box('checkBox%s%s' % (name, p), '%s %s' % (p, text), band=p) for p in PHASES]


FORM = {
    'class': 'CTBBDisplayOptionsDialog',
    'title': 'Dialog',
    'columns': 3,
    'size': (378, 168),
    'rows': [
        quantity('I1', '一次电流(A)'),
        quantity('I2', '二次电流(A)'),
        quantity('Jc', '角差 δ'),
        quantity('CTBBK', 'CT变比 K'),
        [box('checkBoxFreq', '频率 Hz'), button('pushButton', '确定')],
    ],
}
