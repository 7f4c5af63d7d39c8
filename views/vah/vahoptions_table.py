# The grid of the voltage, current and frequency display options, for
# views/common/forms/make_options_ui.py (which provides box, button, line).
# Each quantity is a row of phase boxes A, B, C, N; the voltages, the
# frequency, the currents, a line, then the statistics and OK.

PHASES = [('a', 'A'), ('b', 'B'), ('c', 'C'), ('n', 'N')]


def quantity(symbol, suffix, text):
    return [box('checkBox%s%s%s' % (symbol, p, suffix), '%s %s' % (label, text),
                band=label if label != 'N' else None) for p, label in PHASES]


FORM = {
    'class': 'VAHDisplayOptionsDialog',
    'title': '显示选择',
    'icon': ':/mainwindow/images/checkedBox.png',
    'columns': 4,
    'size': (490, 197),
    'rows': [
        quantity('U', 'Rms', '电压有效值'),
        quantity('U', 'Pk', '电压峰值'),
        quantity('U', 'CF', '电压峰值因数'),
        [box('checkBoxFreq', '频率')],
        quantity('I', 'Rms', '电流有效值'),
        quantity('I', 'Pk', '电流峰值'),
        quantity('I', 'CF', '电流峰值因数'),
        line('line'),
        [box('checkBoxMax', '最大值'), box('checkBoxAvg', '平均值'), box('checkBoxMin', '最小值'),
         button('pushButton', '确定', min_height=20)],
    ],
}
