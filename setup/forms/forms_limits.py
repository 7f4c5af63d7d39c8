"""Row tables of the limits and recording setup forms, read by make_ui.py."""

LIM = 'LimitsSetupForm'
REC = 'RecordingSetupForm'

# (grid row, section title) and (grid row, container, layout, label, label text, control, initial text)
LIM_TITLES = [(0, 'label', "越限组", "Limits Sets"), (2, 'label_2', "电压偏差", "Voltage Deviation"),
              (8, 'label_3', "频率", "Frequency Deviation"), (15, 'label_4', "不平衡", "Unbalance"),
              (19, 'label_20', "短时闪变", "Short Term Flicker"), (24, 'label_24', "长时闪变", "Long Term Flicker"),
              (28, 'label_28', "电压谐波THD", "Total Harmonic Distortion"), (34, 'label_33', "奇次谐波", "Odd Harmonics"),
              (39, 'label_37', "偶次谐波", "Even Harmonics"), (44, 'label_41', "骤升", "Swells"),
              (49, 'label_46', "骤降", "Dips"), (54, 'label_54', "中断", "Interruption"),
              (58, 'label_64', "浪涌", "Inrush"), (62, 'label_68', "电能误差", "Meter Error")]

EN = {"越限组": "Limits Sets", "100%概率上限 (%)": "1st Upper Limit(100%)", "100%概率下限 (%)": "1st Lower Limit(100%)",
      "100%概率上限": "1st Upper Limit(100%)", "100%概率上限 (Hz)": "1st Upper Limit (Hz)",
      "100%概率下限 (Hz)": "1st Lower Limit(Hz)", "第二概率 (%)": "2nd Probability",
      "第二概率上限 (%)": "2nd Upper Limit (%)", "第二概率下限 (%)": "2nd Lower Limit (%)",
      "第二概率上限": "2nd Upper Limit", "第二概率上限 (Hz)": "2nd Upper Limit (Hz)",
      "第二概率下限 (Hz)": "2nd Lower Limit (Hz)", "相对值": "Reference", "基准电压": "Reference",
      "门限 (%)": "Threshold", "滞后 (%)": "Hysteresis (%)", "每周允许次数": "Allowed Events/Week",
      "基准电流 (A)": "Reference Current", "有功误差 (%)": "Active Error (%)", "无功误差 (%)": "Reactive Error (%)"}

GROUPS = [("GB", "Chinese GB Series"), ("EN50160", "EN50160"), ("用户自定义组", "User Defined")]
HREF = [("基波值", "Fundamental Harmonic"), ("标称值", "Nomiral Value")]
VREF = [("标称电压", "Nomiral Voltage"), ("滑动电压", "Sliding")]

LIM_ROWS = [
    (1, 'widget_3', 'gridLayout_5', 'label_6', "越限组", 'comboBox', GROUPS),
    (3, 'widget_2', 'gridLayout_4', 'label_5', "100%概率上限 (%)", 'lineEdit', "7"),
    (4, 'widget_4', 'gridLayout_6', 'label_7', "100%概率下限 (%)", 'lineEdit_2', "7"),
    (5, 'widget_5', 'gridLayout_7', 'label_8', "第二概率 (%)", 'lineEdit_3', "95"),
    (6, 'widget_6', 'gridLayout_8', 'label_9', "第二概率上限 (%)", 'lineEdit_4', "7"),
    (7, 'widget_7', 'gridLayout_9', 'label_10', "第二概率下限 (%)", 'lineEdit_5', "7"),
    (9, 'widget_8', 'gridLayout_10', 'label_11', "100%概率上限 (Hz)", 'lineEdit_6', "0.5"),
    (10, 'widget_9', 'gridLayout_11', 'label_12', "100%概率下限 (Hz)", 'lineEdit_7', "0.5"),
    (12, 'widget_10', 'gridLayout_12', 'label_13', "第二概率 (%)", 'lineEdit_8', "95"),
    (13, 'widget_11', 'gridLayout_13', 'label_14', "第二概率上限 (Hz)", 'lineEdit_9', "0.2"),
    (14, 'widget_12', 'gridLayout_14', 'label_15', "第二概率下限 (Hz)", 'lineEdit_10', "0.2"),
    (16, 'widget_13', 'gridLayout_16', 'label_17', "100%概率上限 (%)", 'lineEdit_12', "4"),
    (17, 'widget_14', 'gridLayout_17', 'label_18', "第二概率 (%)", 'lineEdit_13', "95"),
    (18, 'widget_15', 'gridLayout_18', 'label_19', "第二概率上限 (%)", 'lineEdit_14', "2"),
    (21, 'widget_16', 'gridLayout_19', 'label_21', "100%概率上限", 'lineEdit_15', "1"),
    (22, 'widget_17', 'gridLayout_20', 'label_22', "第二概率 (%)", 'lineEdit_16', "95"),
    (23, 'widget_18', 'gridLayout_21', 'label_23', "第二概率上限", 'lineEdit_17', "1"),
    (25, 'widget_19', 'gridLayout_22', 'label_25', "100%概率上限", 'lineEdit_18', "0.8"),
    (26, 'widget_20', 'gridLayout_23', 'label_26', "第二概率 (%)", 'lineEdit_19', "95"),
    (27, 'widget_21', 'gridLayout_24', 'label_27', "第二概率上限", 'lineEdit_20', "0.8"),
    (29, 'widget_44', 'gridLayout_43', 'label_51', "相对值", 'comboBox_6', HREF),
    (30, 'widget_22', 'gridLayout_25', 'label_29', "100%概率上限 (%)", 'lineEdit_21', "5"),
    (31, 'widget_23', 'gridLayout_26', 'label_30', "第二概率 (%)", 'lineEdit_22', "95"),
    (32, 'widget_24', 'gridLayout_28', 'label_32', "第二概率上限 (%)", 'lineEdit_24', "5"),
    (35, 'widget_43', 'gridLayout_42', 'label_50', "相对值", 'comboBox_5', HREF),
    (36, 'widget_25', 'gridLayout_29', 'label_34', "100%概率上限 (%)", 'lineEdit_25', "4"),
    (37, 'widget_26', 'gridLayout_30', 'label_35', "第二概率 (%)", 'lineEdit_26', "95"),
    (38, 'widget_27', 'gridLayout_31', 'label_36', "第二概率上限 (%)", 'lineEdit_27', "4"),
    (40, 'widget_39', 'gridLayout_41', 'label_49', "相对值", 'comboBox_4', HREF),
    (41, 'widget_28', 'gridLayout_32', 'label_38', "100%概率上限 (%)", 'lineEdit_28', "2"),
    (42, 'widget_29', 'gridLayout_33', 'label_39', "第二概率 (%)", 'lineEdit_29', "95"),
    (43, 'widget_30', 'gridLayout_34', 'label_40', "第二概率上限 (%)", 'lineEdit_30', "2"),
    (45, 'widget_31', 'gridLayout_35', 'label_42', "基准电压", 'comboBox_2', VREF),
    (46, 'widget_32', 'gridLayout_36', 'label_43', "门限 (%)", 'lineEdit_31', "110"),
    (47, 'widget_33', 'gridLayout_37', 'label_44', "滞后 (%)", 'lineEdit_32', "2"),
    (48, 'widget_34', 'gridLayout_38', 'label_45', "每周允许次数", 'lineEdit_33', "10"),
    (50, 'widget_35', 'gridLayout_39', 'label_47', "基准电压", 'comboBox_3', VREF),
    (51, 'widget_36', 'gridLayout_40', 'label_48', "门限 (%)", 'lineEdit_34', "90"),
    (52, 'widget_37', 'gridLayout_44', 'label_52', "滞后 (%)", 'lineEdit_38', "2"),
    (53, 'widget_38', 'gridLayout_45', 'label_53', "每周允许次数", 'lineEdit_39', "10"),
    (55, 'widget_40', 'gridLayout_46', 'label_55', "门限 (%)", 'lineEdit_40', "10"),
    (56, 'widget_41', 'gridLayout_47', 'label_56', "滞后 (%)", 'lineEdit_41', "2"),
    (57, 'widget_42', 'gridLayout_48', 'label_57', "每周允许次数", 'lineEdit_42', "10"),
    (59, 'widget_48', 'gridLayout_54', 'label_65', "基准电流 (A)", 'lineEdit_48', "5"),
    (60, 'widget_49', 'gridLayout_55', 'label_66', "门限 (%)", 'lineEdit_49', "120"),
    (61, 'widget_50', 'gridLayout_56', 'label_67', "滞后 (%)", 'lineEdit_50', "2"),
    (63, 'widget_51', 'gridLayout_57', 'label_69', "有功误差 (%)", 'lineEdit_51', "0.5"),
    (64, 'widget_52', 'gridLayout_58', 'label_70', "无功误差 (%)", 'lineEdit_52', "2"),
]

YESNO = [("是", "YES"), ("否", "NO")]
REC_ROWS = [
    (0, 'title', 'label', "暂态触发记录", "Disturbance Trigger Waveform Recording"),
    (1, 'widget_2', 'gridLayout_4', 'label_5', "故障前录波周期 (2-10)", "Pre-trigger Rec. Cycles (2-10)", 'lineEdit', "2"),
    (2, 'widget_3', 'gridLayout_5', 'label_6', "故障后录波周期 (20-250)", "Post-trigger Rec. Cycles (20-250)", 'lineEdit_2', "20"),
    (3, 'widget_4', 'gridLayout_6', 'label_7', "相电压突变录波", "Volt. Sudden-Change Trigger", 'comboBox', 1),
    (4, 'widget_5', 'gridLayout_7', 'label_8', "电压突变量 (%)", "Volt. Sudden-Change Threshold (%)", 'lineEdit_3', "5"),
    (5, 'widget_6', 'gridLayout_8', 'label_9', "电流突变录波", "Amp. Sudden-Change Trigger", 'comboBox_2', 1),
    (6, 'widget_7', 'gridLayout_9', 'label_10', "电流突变量 (%)", "Amp. Sudden-Change Threshold (%)", 'lineEdit_4', "5"),
    (7, 'widget_8', 'gridLayout_10', 'label_11', "电压负序越限录波", "Negative Sequence Volt. Trigger", 'comboBox_3', 1),
    (8, 'widget_9', 'gridLayout_11', 'label_12', "电压负序越限值 (%)", "Negative Sequence Volt. Threshold (%)", 'lineEdit_5', "3"),
    (9, 'widget_10', 'gridLayout_12', 'label_13', "电压零序越限录波", "Zero Sequence Volt. Trigger", 'comboBox_4', 1),
    (10, 'widget_11', 'gridLayout_13', 'label_14', "电压零序越限值 (%)", "Zero Sequence Volt. Threshold (%)", 'lineEdit_6', "2"),
    (11, 'widget_12', 'gridLayout_15', 'label_16', "电压总谐波畸变率越限录波", "Volt. THD Trigger", 'comboBox_5', 1),
    (12, 'widget_13', 'gridLayout_16', 'label_17', "电压总谐波畸变率越限值 (%)", "Volt.THD Threshold (%)", 'lineEdit_8', "5"),
    (13, 'widget_14', 'gridLayout_17', 'label_18', "电流总谐波畸变率越限录波", "Amp. THD Trigger", 'comboBox_6', 1),
    (14, 'widget_15', 'gridLayout_18', 'label_19', "电流总谐波畸变率越限值 (%)", "Amp. THD Threshold (%)", 'lineEdit_9', "10"),
    (15, 'widget_16', 'gridLayout_19', 'label_20', "频率上偏差录波", "Freq. Upper Deviation Trigger", 'comboBox_7', 1),
    (16, 'widget_17', 'gridLayout_20', 'label_21', "频率上限值 (Hz)", "Freq. Upper Threshold", 'lineEdit_10', "50.5"),
    (17, 'widget_18', 'gridLayout_21', 'label_22', "频率下偏差录波", "Freq. Lower Deviation Trigger", 'comboBox_8', 1),
    (18, 'widget_19', 'gridLayout_22', 'label_23', "频率下限值 (Hz)", "Freq. Lower Threshold", 'lineEdit_11', "49.5"),
    (19, 'title', 'label_3', "长时稳态记录", "Steady State Logging"),
    (20, 'widget_20', 'gridLayout_23', 'label_24', "长时稳态记录", "Steady State Logging", 'comboBox_9', 0),
    (21, 'widget_21', 'gridLayout_24', 'label_25', "记录时间间隔", "Logging Interval", 'comboBox_10', 2),
    (22, 'title', 'label_4', "瞬变记录", "Transient Recording"),
    (23, 'widget_22', 'gridLayout_25', 'label_26', "瞬变电压极限 (V)", "Transient Volt. Limit", 'lineEdit_12', "400"),
]


def build(g):
    R, scroll_form, write, tr = g['R'], g['scroll_form'], g['write'], g['tr']
    entries = [(row, ('title', name, text, en)) for row, name, text, en in LIM_TITLES]
    for row, cont, lay, lab, text, ctrl, init in LIM_ROWS:
        if isinstance(init, list):
            entries.append((row, R(cont, lay, lab, text, EN[text], ctrl, 'combo', init)))
        else:
            entries.append((row, R(cont, lay, lab, text, EN[text], ctrl, 'line', init=init)))
    entries.sort(key=lambda e: e[0])
    for text, en in [("越限设置", "Limits Setup"), ("新建越限设置", "New Limits Setup"),
                     ("正在打开越限设置,请稍后......", "Is opening Limits Setup, please wait later ......"),
                     ("新建总设置 | 越限设置", "New Setups | Limits Setup"), ("总设置 | 越限设置", "Setups | Limits Setup")]:
        tr(LIM, text, en)
    write('limitssetupform.ui', scroll_form(LIM, "极限值设置", "Limits Setup", entries, 1922, content_h=None))

    entries = []
    for r in REC_ROWS:
        if r[1] == 'title':
            entries.append((r[0], ('title', r[2], r[3], r[4])))
        elif r[6].startswith('comboBox'):
            items = ["0.2s", "1s", "3s", "1min", "10min"] if r[6] == 'comboBox_10' else YESNO
            entries.append((r[0], R(r[1], r[2], r[3], r[4], r[5], r[6], 'combo', items, current=r[7])))
        else:
            entries.append((r[0], R(r[1], r[2], r[3], r[4], r[5], r[6], 'line', init=r[7])))
    for text, en in [("记录设置", "Recording Setup"), ("新建记录设置", "New Recording Setup"),
                     ("正在打开记录设置,请稍后......", "Is opening Recording Setup, please wait later ......"),
                     ("新建总设置 | 记录设置", "New Setups | Recording Setup"), ("总设置 | 记录设置", "Setups | Recording Setup")]:
        tr(REC, text, en)
    write('recordingsetupform.ui', scroll_form(REC, "记录设置", "Recording Setup", entries, 744, 763, 744))
