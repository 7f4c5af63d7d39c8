# The grid of the dips and swells display options, for
# views/common/forms/make_options_ui.py (which provides box, button, line).
# The phase voltages, the phase currents, a line, then the statistics and OK.

FORM = {
    'class': 'DipSwellDisplayOptionsDialog',
    'title': '显示选择',
    'columns': 4,
    'rows': [
        [box('checkBoxUaRms', 'A 电压有效值', band='A'), box('checkBoxUbRms', 'B 电压有效值', band='B'),
         box('checkBoxUcRms', 'C 电压有效值', band='C'), box('checkBoxUnRms', 'N 电压有效值')],
        [box('checkBoxIaRms', 'A 电流有效值', band='A'), box('checkBoxIbRms', 'B 电流有效值', band='B'),
         box('checkBoxIcRms', 'C 电流有效值', band='C'), box('checkBoxInRms', 'N 电流有效值')],
        line('line'),
        [box('checkBoxMax', '最大值'), box('checkBoxAvg', '平均值'), box('checkBoxMin', '最小值'),
         button('pushButton', '确定')],
    ],
}
