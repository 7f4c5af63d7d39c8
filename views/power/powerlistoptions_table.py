# The grid of the power and energy list's display options, for
# views/common/forms/make_options_ui.py (which provides box, button, line).
# Each quantity is a row of boxes for phases A, B, C and the total (the RMS
# values have no total, the unbalance power is one box); a line, then the
# statistics and OK. The trend chart's options take the first eleven rows.


def quantity(text, a, b, c, tot=None):
    cells = [box('checkBox' + stem, '%s %s' % (label, text), band=label)
             for label, stem in (('A', a), ('B', b), ('C', c))]
    return cells + ([box('checkBox' + tot, '总 ' + text)] if tot else [])


QUANTITY_ROWS = [
    quantity('电压有效值', 'UaRms', 'UbRms', 'UcRms'),
    quantity('电流有效值', 'IaRms', 'IbRms', 'IcRms'),
    quantity('有功功率', 'Pa', 'Pb', 'Pc', 'Ptot'),
    quantity('视在功率', 'Sa', 'Sb', 'Sc', 'Stot'),
    quantity('无功功率', 'Qa', 'Qb', 'Qc', 'Qtot'),
    quantity('功率因数', 'PaPF', 'PbPF', 'PcPF', 'PtotPF'),
    quantity('基波有功功率', 'Pa1', 'Pb1', 'Pc1', 'Ptot1'),
    quantity('基波视在功率', 'Sa1', 'Sb1', 'Sc1', 'Stot1'),
    quantity('位移功率因数', 'ADPF', 'BDPF', 'CDPF', 'TOTDPF'),
    quantity('谐波功率', 'Sah', 'Sbh', 'Sch', 'Stoth'),
    [box('checkBoxSunb', '不平衡功率')],
    quantity('有功电能', 'WhAValue', 'WhBValue', 'WhCValue', 'WhTotValue'),
    quantity('视在电能', 'VAhAValue', 'VAhBValue', 'VAhCValue', 'VAhTotValue'),
    quantity('无功电能', 'VarhAValue', 'VarhBValue', 'VarhCValue', 'VarhTotValue'),
    quantity('基波电能', 'WhFundAValue', 'WhFundBValue', 'WhFundCValue', 'WhFundTotValue'),
    quantity('正向有功电能', 'WhAInValue', 'WhBInValue', 'WhCInValue', 'WhTotInValue'),
    quantity('反向有功电能', 'WhAOutValue', 'WhBOutValue', 'WhCOutValue', 'WhTotOutValue'),
]

STATISTICS = [box('checkBoxMax', '最大值'), box('checkBoxAvg', '平均值'), box('checkBoxMin', '最小值')]

FORM = {
    'class': 'PowerEnergyDisplayOptionsDialog',
    'title': '显示选择',
    'columns': 4,
    'size': (490, 418),
    'rows': QUANTITY_ROWS + [
        line('line'),
        STATISTICS + [button('pushButton', '确定', min_height=22, max_width=80)],
    ],
}
