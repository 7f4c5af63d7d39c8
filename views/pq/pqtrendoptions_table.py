# The grid of the power-quality trend display options, for
# views/common/forms/make_options_ui.py: the quantities, the harmonic orders
# of voltage and current, the phases, a line, then the unbalance quantities,
# the sequence components and OK.

ORDERS = ['no'] + [str(h) for h in range(26)]

FORM = {
    'class': 'PQSummaryTrendsDisplayOptionsDialog',
    'title': '显示选择',
    'columns': 3,
    'size': (391, 258),
    'band_x2': '1.36',
    'rows': [
        [box('checkBoxURms', '电压有效值'), box('checkBoxIRms', '电流有效值'), box('checkBoxUDev', '电压偏差')],
        [row('layoutUHarm', [label('label_3', '电压谐波H:'), combo('comboBoxUH1', ORDERS)]),
         box('checkBoxUTHD', '电压THD')],
        [row('layoutIHarm', [label('label_4', '电流谐波H:'), combo('comboBoxIH1', ORDERS)]),
         box('checkBoxITHD', '电流THD')],
        [box('checkBoxA', 'A', band='A'), box('checkBoxB', 'B', band='B'), box('checkBoxC', 'C', band='C')],
        line('line'),
        [box('checkBoxUMag', 'U 不平衡'), box('checkBoxIMag', 'I 不平衡')],
        [box('checkBoxUnbaln', 'U 不平衡度'), box('checkBoxInbaln', 'I 不平衡度')],
        [box('checkBoxPos', '正序'), box('checkBoxNeg', '负序'), box('checkBoxZero', '零序')],
        [None, None, button('pushButton', '确定', min_height=20)],
    ],
}
