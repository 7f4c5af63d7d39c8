# The grid of the power-quality summary list display options, for
# views/common/forms/make_options_ui.py: the quantities, the harmonic
# orders H1 ~ H2 and the per-cent display, the THD, the phases, then the
# unbalance quantities, the sequence components and OK, parted by lines.

ORDERS = [str(h) for h in range(26)]

FORM = {
    'class': 'PQSummaryTableDisplayOptionsDialog',
    'title': 'Dialog',
    'columns': 4,
    'size': (400, 319),
    'band_x2': '1.36',
    'rows': [
        [box('checkBoxURms', '电压有效值'), box('checkBoxIRms', '电流有效值'), box('checkBoxUDev', '电压偏差')],
        line('line_4'),
        [box('checkBoxUHarmo', '电压谐波'), box('checkBoxIHarmo', '电流谐波'),
         row('layoutOrders', [label('label', 'H'), combo('comboBoxH1', ORDERS), label('label_3', '~'),
                              label('label_2', 'H'), combo('comboBoxH2', ORDERS, current=3)]),
         box('checkBoxPercent', '百分比显示')],
        [box('checkBoxUTHD', '电压总谐波畸变率'), box('checkBoxITHD', '电流总谐波畸变率')],
        line('line_2'),
        [box('checkBoxA', 'A', band='A'), box('checkBoxB', 'B', band='B'), box('checkBoxC', 'C', band='C'),
         box('checkBoxN', 'N', checked=False)],
        line('line_3'),
        [box('checkBoxUMag', 'U 不平衡'), box('checkBoxIMag', 'I 不平衡')],
        [box('checkBoxUnbaln', 'U 不平衡度'), box('checkBoxInbaln', 'I 不平衡度')],
        [box('checkBoxPos', '正序'), box('checkBoxNeg', '负序'), box('checkBoxZero', '零序')],
        line('line'),
        [None, button('pushButton', '确定', min_height=20)],
    ],
}
