# The grid of the waveform list's column options, for
# views/common/forms/make_options_ui.py (which provides box, button, line).
# The quantities, a line, the phases that get rows, the statistics and OK.

FORM = {
    'class': 'WaveDisplayOptionsTableDialog',
    'title': '显示选择',
    'icon': ':/mainwindow/images/checkedBox.png',
    'columns': 4,
    'size': (490, 162),  # its boxes fit at the program's font
    'rows': [
        [box('checkBoxU', 'U (V)'), box('checkBoxI', 'I (A)'), box('checkBoxP', 'P (W)'),
         box('checkBoxQ', 'Q (Var)')],
        [box('checkBoxUAng', 'Φ U', checked=False), box('checkBoxIAng', 'Φ I', checked=False),
         box('checkBoxCos', 'COSΦ'), box('checkBoxHz', 'Hz')],
        [box('checkBoxPTot', 'Σ P (W)'), box('checkBoxQTot', 'Σ Q (Var)')],
        line('line'),
        [box('checkBoxPhaseA', 'A', band='A'), box('checkBoxPhaseB', 'B', band='B'),
         box('checkBoxPhaseC', 'C', band='C')],
        [box('checkBoxMax', '最大值'), box('checkBoxAvg', '平均值'), box('checkBoxMin', '最小值'),
         button('pushButton', '确定')],
    ],
}
