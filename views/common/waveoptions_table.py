# The grid of the waveform channel options (WaveDisplayOptionsDialog), for
# views/common/forms/make_options_ui.py (which provides box, button, line):
# the voltages of phases A, B, C, N, the currents, then OK. The N channels
# start unchecked.

PHASES = [('a', 'A'), ('b', 'B'), ('c', 'C'), ('n', 'N')]


def channels(symbol, text):
    return [box('checkBox%s%s' % (symbol, p), '%s %s' % (label, text),
                band=label if label != 'N' else None, checked=label != 'N') for p, label in PHASES]


FORM = {
    'class': 'WaveDisplayOptionsDialog',
    'title': '显示选择',
    'icon': ':/mainwindow/images/checkedBox.png',
    'columns': 4,
    'size': (490, 98),
    'rows': [
        channels('U', '电压'),
        channels('I', '电流'),
        [None, None, None, button('pushButton', '确定')],
    ],
}
