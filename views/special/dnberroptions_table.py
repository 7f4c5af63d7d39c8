# The grid of the meter-error display options, for
# views/common/forms/make_options_ui.py (which provides box, button, line):
# the errors, frequency and power factor; then per quantity the phases A, B,
# C (with their colour bands) and N or the total; then OK.

FORM = {
    'class': 'DnbErrDisplayOptionsDialog',
    'title': '显示选择',
    'columns': 4,
    'size': (493, 165),
    'rows': [
        [box('checkBoxDnbErr1', '电能误差1'), box('checkBoxDnbErr2', '电能误差2'), box('checkBoxFreq', 'Hz'),
         box('checkBoxCos', 'COSΦ')],
        [box('checkBoxUaRms', 'A 电压有效值', band='A'), box('checkBoxUbRms', 'B 电压有效值', band='B'),
         box('checkBoxUcRms', 'C 电压有效值', band='C'), box('checkBoxUnRms', 'N 电压有效值')],
        [box('checkBoxIaRms', 'A 电流有效值', band='A'), box('checkBoxIbRms', 'B 电流有效值', band='B'),
         box('checkBoxIcRms', 'C 电流有效值', band='C'), box('checkBoxInRms', 'N 电流有效值')],
        [box('checkBoxPa', 'A P (W)', band='A'), box('checkBoxPb', 'B P (W)', band='B'),
         box('checkBoxPc', 'C P (W)', band='C'), box('checkBoxPtot', 'Σ P (W)')],
        [box('checkBoxQa', 'A Q (Var)', band='A'), box('checkBoxQb', 'B Q (Var)', band='B'),
         box('checkBoxQc', 'C Q (Var)', band='C'), box('checkBoxQtot', 'Σ Q (Var)')],
        [None, None, None, button('pushButton', '确定')],
    ],
}
