# The grid of the unbalance display options, for
# views/common/forms/make_options_ui.py (which provides box, button, line).
# Quantities in four columns of two grid columns each, a line, then the
# phases, the sequence components, the statistics and OK.

FORM = {
    'class': 'UnbalanceDisplayOptionsDialog',
    'title': '显示选择',
    'columns': 7,
    'rows': [
        [box('checkBoxU', 'U (V)', span=2), None, box('checkBoxI', 'I (A)', span=2), None,
         box('checkBoxP', 'P (W)', span=2), None, box('checkBoxQ', 'Q (Var)')],
        [box('checkBoxUAng', 'Φ U', checked=False, span=2), None,
         box('checkBoxIAng', 'Φ I', checked=False, span=2), None,
         box('checkBoxCos', 'COSΦ', span=2), None, box('checkBoxHz', 'Hz')],
        [box('checkBoxPTot', 'Σ P (W)', span=2), None, box('checkBoxQTot', 'Σ Q (Var)', span=2)],
        [box('checkBoxUFund', 'U 基波 (V)', span=2), None, box('checkBoxIFund', 'I 基波 (A)', span=2)],
        [box('checkBoxUMag', 'U 不平衡', span=2), None, box('checkBoxIMag', 'I 不平衡', span=2), None,
         box('checkBoxUnbaln', 'U 不平衡度', span=2), None, box('checkBoxInbaln', 'I 不平衡度')],
        line('line'),
        [],
        [],
        [box('checkBoxPhaseA', 'A', band='A', x2='1.0'), None, box('checkBoxPhaseB', 'B', band='B', x2='1'),
         None, box('checkBoxPhaseC', 'C', band='C', x2='1'), None,
         box('checkBoxPhaseN', 'N', band='N', x2='0.73')],
        [box('checkBoxPos', '正序', span=2), None, box('checkBoxNeg', '负序', span=2), None,
         box('checkBoxZero', '零序', span=2)],
        [box('checkBoxMax', '最大值', span=2), None, box('checkBoxAvg', '平均值', span=2), None,
         box('checkBoxMin', '最小值', span=2), None, button('pushButton', '确定')],
    ],
}
