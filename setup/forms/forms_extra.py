"""Row tables of the task form (and the other setup forms), read by make_ui.py."""

TASK = 'TaskForm'

task_flags = [
    ("checkBox", "电压电流频率", "Volt Ampere Frequency"), ("checkBox_2", "骤升和骤降", "Dips && Swells"),
    ("checkBox_3", "谐波", "Harmonics"), ("checkBox_4", "间谐波", "Interharmonics"),
    ("checkBox_5", "功率和电能", "Power && Energy"), ("checkBox_6", "不平衡", "Unbalance"),
    ("checkBox_7", "浪涌电流", "Inrush"), ("checkBox_8", "闪变", "Flicker"),
    ("checkBox_9", "电能质量", "Power Quality"), ("checkBox_10", "瞬变", "Transients"),
    ("checkBox_11", "触发录波", "Trigger"), ("checkBox_12", "自动录波", "Wave"),
    ("checkBox_13", "电能损耗计算", "Energy Loss Calculation"), ("checkBox_14", "逆变器效率", "INVERTER EFFICIENCY"),
    ("checkBox_15", "电机效率", "Motor Efficiency"),
]


def task_form(g):
    R, row_xml, title_xml, s, size_prop, tr = g['R'], g['row_xml'], g['title_xml'], g['s'], g['size_prop'], g['tr']
    durations = [("1小时", "1Hours"), ("2小时", "2Hours"), ("4小时", "4Hours"), ("8小时", "8Hours"),
                 ("16小时", "16Hours"), ("24小时", "24Hours"), ("2天", "2Day"), ("7天", "7Day"), ("30天", "30Day"),
                 ("3个月", "3Months"), ("6个月", "6Months"), ("12个月", "12Months")]
    rows = [
        R('widget_2', 'gridLayout_4', 'label_5', "任务名称", "Task Name", 'lineEdit', 'line'),
        R('widget_3', 'gridLayout_5', 'label_6', "任务来源", "Task Source", 'comboBox', 'combo',
          [("设备", "Instrument"), ("PC机", "PC")], current=1),
        R('widget_4', 'gridLayout_6', 'label_7', "任务ID", "Task ID", 'lineEdit_2', 'line'),
        R('widget_10', 'gridLayout_14', 'label_15', "任务状态", "Task States", 'lineEdit_7', 'line', init="未完成"),
        R('widget_6', 'gridLayout_9', 'label_10', "计划日期", "Planning Date", 'dateEdit_2', 'date', format="yyyy-MM-dd"),
        R('widget_5', 'gridLayout_7', 'label_8', "任务备注", "Task Comment", 'lineEdit_3', 'line'),
        R('widget_7', 'gridLayout_10', 'label_11', "设置文件", "Setups", 'lineEdit_4', 'line', readonly=True,
          labelStyle="image: url(:/mainwindow/images/picFileManagementType16.png);"),
        R('widget_8', 'gridLayout_11', 'label_12', "时间间隔", "Interval", 'comboBox_2', 'combo',
          ["0.2s", "1s", "3s", "1min", "10min"], current=2),
        R('widget_9', 'gridLayout_12', 'label_13', "记录时长", "Duration", 'comboBox_3', 'combo', durations, current=0),
    ]
    tr(TASK, "未完成", "Undone")
    tr(TASK, "已完成", "Done")
    tr(TASK, "任务", "Task")
    items = ['<item row="%d" column="0">%s</item>' % (i, row_xml(TASK, r)) for i, r in enumerate(rows)]
    items.append('<item row="9" column="0">%s</item>' % title_xml(TASK, 'label', "本仪器用户", "Instrument Owner"))
    boxes = []
    for n, (name, text, en) in enumerate(task_flags):
        tr(TASK, text, en)
        checked = '<property name="checked"><bool>true</bool></property>' if n == 0 else ''
        boxes.append('<item row="%d" column="%d"><widget class="QCheckBox" name="%s">%s'
                     '<property name="text">%s</property></widget></item>' % (n // 3, n % 3, name, checked, s(text)))
    items.append('''<item row="10" column="0"><widget class="QWidget" name="widget">%s
<layout class="QGridLayout" name="gridLayout_2">
<property name="leftMargin"><number>69</number></property>
<property name="topMargin"><number>0</number></property>
<property name="rightMargin"><number>9</number></property>
<property name="bottomMargin"><number>0</number></property>
<property name="horizontalSpacing"><number>16</number></property>
<property name="verticalSpacing"><number>0</number></property>
%s
</layout></widget></item>''' % (size_prop('minimumSize', 0, 155), '\n'.join(boxes)))
    return '''<?xml version="1.0" encoding="UTF-8"?>
<ui version="4.0">
<class>TaskForm</class>
<widget class="QWidget" name="TaskForm">
<property name="geometry"><rect><x>0</x><y>0</y><width>800</width><height>466</height></rect></property>
%s
%s
<property name="windowTitle">%s</property>
<layout class="QGridLayout" name="gridLayout">
<property name="topMargin"><number>0</number></property>
<property name="bottomMargin"><number>0</number></property>
<property name="verticalSpacing"><number>0</number></property>
%s
</layout>
</widget>
<resources/>
<connections/>
</ui>
''' % (size_prop('minimumSize', 800, 466), size_prop('maximumSize', 800, 466), s("任务"), '\n'.join(items))


INS = 'InstrumentSetupForm'

zones = [("GMT+00:00 自动", "GMT+00:00 Auto"), ("GMT-12:00 西太平洋", "GMT-12:00 Kwajalein"),
         ("GMT-11:00 南太平洋", "GMT-11:00 Samoa"), ("GMT-10:00 夏威夷", "GMT-10:00 Hawaii"),
         ("GMT-09:00 阿拉斯加", "GMT-09:00 Alaska"), ("GMT-08:00 美国太平洋", "GMT-08:00 US Pacific"),
         ("GMT-07:00 美国山区", "GMT-07:00 US Mountain"), ("GMT-06:00 美国中部", "GMT-06:00 US Central"),
         ("GMT-05:00 美国东部", "GMT-05:00 US Eastern"), ("GMT-04:00 大西洋", "GMT-04:00 Atlantic"),
         ("GMT-03:30 纽芬兰", "GMT-03:30 Newfoundland"), ("GMT-03:00 布宜诺斯", "GMT-03:00 Buenos"),
         ("GMT-02:00 大西洋中部", "GMT-02:00 MidAtlantic"), ("GMT-01:00 北大西洋", "GMT-01:00 Azores"),
         ("GMT+00:00 格林威治", "GMT+00:00 Greenwich"), ("GMT+01:00 西欧", "GMT+01:00 WestEurope"),
         ("GMT+02:00 东欧", "GMT+02:00 EastEurope"), ("GMT+03:00 莫斯科", "GMT+03:00 Moscow"),
         ("GMT+03:30 德黑兰", "GMT+03:30 Tehran"), ("GMT+04:00 阿布扎比", "GMT+04:00 Abu Dhabi"),
         ("GMT+05:00 伊斯兰堡", "GMT+05:00 Islamabad"), ("GMT+05:30 孟买", "GMT+05:30 Bombay"),
         ("GMT+06:00 科伦坡", "GMT+06:00 Colombo"), ("GMT+07:00 曼谷", "GMT+07:00 Bankok"),
         ("GMT+08:00 北京", "GMT+08:00 Beijing"), ("GMT+09:00 东京", "GMT+09:00 Tokyo"),
         ("GMT+09:30 阿德莱德", "GMT+09:30 Adelaide"), ("GMT+10:00 悉尼", "GMT+10:00 Sydney"),
         ("GMT+11:00 所罗门群岛", "GMT+11:00 Solomon"), ("GMT+12:00 奥克兰", "GMT+12:00 Auckland")]

# The default server of the cellular link: a documentation address (RFC 5737).
DEFAULT_CELLULAR_SERVER = "192.0.2.10"


def instrument_rows(R):
    T = lambda name, text, en: ('title', name, text, en)  # noqa: E731
    return [
        T('label', "本仪器用户", "Instrument Owner"),
        R('widget_2', 'gridLayout_4', 'label_5', "本仪器用户名", "Owner's ID", 'lineEdit', 'line'),
        T('label_2', "Language", "Language"),
        R('widget_3', 'gridLayout_5', 'label_6', "语言", "Language", 'comboBox', 'combo',
          [("简体中文", "Chinese"), "English"]),
        T('label_3', "日期和时间", "Date And Time"),
        R('widget_4', 'gridLayout_6', 'label_7', "日期格式", "Date Format", 'comboBox_2', 'combo',
          [("年-月-日", "yyyy-mm-dd"), ("日/月/年", "dd/mm/yyyy")]),
        R('widget_5', 'gridLayout_7', 'label_8', "时区设置", "Time Zone", 'comboBox_3', 'combo', zones),
        R('widget_6', 'gridLayout_8', 'label_9', "设置日期", "Date", 'dateEdit', 'date', format="yyyy-MM-dd"),
        R('widget_7', 'gridLayout_9', 'label_10', "设置时间", "Time", 'timeEdit', 'time', format="hh:mm:ss"),
        T('label_4', "显示", "Display"),
        R('widget_8', 'gridLayout_10', 'label_11', "有效位数", "Effective Digits", 'comboBox_4', 'combo',
          [("4位", "4"), ("5位", "5"), ("6位", "6")]),
        R('widget_9', 'gridLayout_11', 'label_15', "相位标识", "Phase ID", 'comboBox_8', 'combo', ["A B C", "L1 L2 L3"]),
        R('widget_11', 'gridLayout_13', 'label_18', "相位颜色", "Phase Colors", 'comboBox_11', 'combo',
          [("中国", "CHINA"), ("美国", "US"), ("英国", "UK"), ("欧洲", "EU"), "HD 308 S2"]),
        R('widget_12', 'gridLayout_14', 'label_19', "光标颜色", "Cursor Color", 'comboBox_12', 'combo',
          [("橙色", "Orange"), ("蓝色", "Blue"), ("红色", "Red")]),
        R('widget_13', 'gridLayout_15', 'label_20', "背光亮度(%)", "Backlight Brightness(%)", 'lineEdit_2', 'line', init="50"),
        R('widget_14', 'gridLayout_16', 'label_21', "背光时间(秒)", "Backlight Timeout(s)", 'lineEdit_3', 'line', init="600"),
        T('label_22', "本机IP设置", "Local IP"),
        R('widget_15', 'gridLayout_17', 'label_23', "IP地址", "IP Address", 'lineEdit_4', 'line', init="192.168.1.65"),
        R('widget_16', 'gridLayout_18', 'label_24', "子网掩码", "Subnet Mask", 'lineEdit_5', 'line', init="255.255.255.0"),
        R('widget_17', 'gridLayout_19', 'label_25', "网关", "Gateway", 'lineEdit_6', 'line', init="192.168.1.4"),
        R('widget_18', 'gridLayout_20', 'label_26', "端口号", "Port Number", 'lineEdit_7', 'line', init="2345"),
        R('widget_19', 'gridLayout_21', 'label_27', "服务器IP地址", "Server IP Address", 'lineEdit_8', 'line', init="192.168.1.7"),
        T('label_29', "3G设置", "Cellular Network"),
        R('widget_20', 'gridLayout_22', 'label_30', "IP地址", "IP Address", 'lineEdit_10', 'line', init=DEFAULT_CELLULAR_SERVER),
        R('widget_21', 'gridLayout_23', 'label_31', "端口号", "Port Number", 'lineEdit_11', 'line', init="2345"),
        T('label_32', "通信模式选择", "Wireless Communication"),
        R('widget_22', 'gridLayout_24', 'label_33', "模式选择", "Communication Mode", 'comboBox_13', 'combo',
          [("关", "Disabled"), ("近程", "WiFi"), ("远程", "Cellular")]),
        T('label_34', "RS-232设置", "RS-232 Port"),
        R('widget_23', 'gridLayout_25', 'label_35', "波特率", "Baud Rate", 'comboBox_14', 'combo', ["2400", "9600", "19200", "38400"]),
        T('label_36', "设备ID", "Device ID"),
        R('widget_10', 'gridLayout_12', 'label_12', "主机地址", "Master Address", 'lineEdit_9', 'line'),
        R('widget_24', 'gridLayout_26', 'label_13', "分机地址", "Slave Address", 'lineEdit_12', 'line'),
    ]


def build(g):
    g['write']('taskform.ui', task_form(g))
    rows = list(enumerate(instrument_rows(g['R'])))
    g['write']('instrumentsetupform.ui', g['scroll_form'](INS, "仪器设置", "Instrument Setup", rows, 999))
    import forms_limits  # noqa: F401
    forms_limits.build(g)
