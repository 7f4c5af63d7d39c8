#!/usr/bin/env python3
"""Writes the Designer forms of the setup editors from row tables.

The setup forms are long columns of alike rows (a label and one control in a
bordered container); keeping them as tables here and generating the .ui files
keeps object names, texts and geometry in one readable place.
Run: python3 setup/forms/make_ui.py  (writes the .ui files and setup_en.ts beside it)
"""
import os
from xml.sax.saxutils import escape

HERE = os.path.dirname(os.path.abspath(__file__))
TS = {}  # context -> list of (source, translation)


def tr(ctx, text, en=None):
    if text and en is not None:
        TS.setdefault(ctx, [])
        if (text, en) not in TS[ctx]:
            TS[ctx].append((text, en))


def s(text, notr=False):
    return '<string%s>%s</string>' % (' notr="true"' if notr else '', escape(text))


def size_prop(name, w, h):
    return '<property name="%s"><size><width>%d</width><height>%d</height></size></property>' % (name, w, h)


def border(name):
    return ('<property name="styleSheet">' +
            s('QWidget#%s{border-top: 1px solid #FFFFFF;border-bottom: 1px solid #FFFFFF};' % name, True) +
            '</property>')


def row_xml(ctx, r):
    """r: dict(container, layout, label, text, en, control, kind, items, init, readonly)"""
    tr(ctx, r['text'], r.get('en', r['text']))
    out = ['<widget class="QWidget" name="%s">' % r['container'], border(r['container']),
           '<layout class="QGridLayout" name="%s">' % r['layout'],
           '<property name="leftMargin"><number>-1</number></property>', '<property name="topMargin"><number>3</number></property>', '<property name="rightMargin"><number>-1</number></property>',
           '<property name="bottomMargin"><number>3</number></property>',
           '<item row="0" column="0"><widget class="QLabel" name="%s">' % r['label']]
    if r['kind'] == 'line':
        out.append(size_prop('minimumSize', 200, 0))
    else:
        out.append(size_prop('maximumSize', 200, 16777215))
    if r.get('labelStyle'):
        out.append('<property name="styleSheet">' + s(r['labelStyle'], True) + '</property>')
    out.append('<property name="text">' + s(r['text']) + '</property></widget></item>')
    cls = {'line': 'QLineEdit', 'combo': 'QComboBox', 'date': 'QDateEdit', 'time': 'QTimeEdit'}[r['kind']]
    out.append('<item row="0" column="1"><widget class="%s" name="%s">' % (cls, r['control']))
    out.append(size_prop('maximumSize', 380, 16777215))
    if r['kind'] == 'line':
        if r.get('init') is not None:
            out.append('<property name="text">' + s(r['init']) + '</property>')
        if r.get('readonly'):
            out.append('<property name="readOnly"><bool>true</bool></property>')
    if r['kind'] == 'combo':
        for it in r['items']:
            text, en = it if isinstance(it, tuple) else (it, it)
            tr(ctx, text, en)
            out.append('<item><property name="text">' + s(text) + '</property></item>')
        if r.get('current') is not None:
            out.append('<property name="currentIndex"><number>%d</number></property>' % r['current'])
    if r['kind'] in ('date', 'time') and r.get('format'):
        tr(ctx, r['format'], r['format'])
        out.append('<property name="displayFormat">' + s(r['format']) + '</property>')
    out.append('</widget></item></layout></widget>')
    return '\n'.join(out)


def title_xml(ctx, name, text, en):
    tr(ctx, text, en)
    return ('<widget class="QLabel" name="%s"><property name="styleSheet">' % name +
            s('background-color: rgb(139, 139, 139);', True) + '</property><property name="text">' +
            s(text) + '</property></widget>')


def scroll_form(cls, title, title_en, entries, column_height, content_w=763, content_h=2500):
    """entries: list of (grid_row, ('title', name, text, en) | row dict); content_h None: no initial geometry"""
    tr(cls, title, title_en)
    items = []
    for grid_row, e in entries:
        if isinstance(e, tuple):
            body = title_xml(cls, e[1], e[2], e[3])
        else:
            body = row_xml(cls, e)
        items.append('<item row="%d" column="0">%s</item>' % (grid_row, body))
    return '''<?xml version="1.0" encoding="UTF-8"?>
<ui version="4.0">
<class>{cls}</class>
<widget class="QWidget" name="{cls}">
{geom}
{minsz}
{maxsz}
<property name="windowTitle">{title}</property>
<layout class="QGridLayout" name="gridLayout">
<property name="sizeConstraint"><enum>QLayout::SetMaximumSize</enum></property>
<item row="0" column="0">
<widget class="QScrollArea" name="scrollArea">
<property name="widgetResizable"><bool>true</bool></property>
<widget class="QWidget" name="scrollAreaWidgetContents">
{cgeom}
<layout class="QGridLayout" name="gridLayout_2">
<property name="spacing"><number>0</number></property>
<property name="leftMargin"><number>0</number></property>
<property name="topMargin"><number>0</number></property>
<property name="rightMargin"><number>0</number></property>
<property name="bottomMargin"><number>0</number></property>
<item row="0" column="0">
<widget class="QWidget" name="widget">
{colmin}
<layout class="QGridLayout" name="gridLayout_3">
<property name="spacing"><number>0</number></property>
<property name="leftMargin"><number>0</number></property>
<property name="topMargin"><number>0</number></property>
<property name="rightMargin"><number>0</number></property>
<property name="bottomMargin"><number>0</number></property>
{items}
</layout>
</widget>
</item>
</layout>
</widget>
</widget>
</item>
</layout>
</widget>
<resources/>
<connections/>
</ui>
'''.format(cls=cls, title=s(title),
           cgeom='' if content_h is None else
           '<property name="geometry"><rect><x>0</x><y>0</y><width>%d</width><height>%d</height></rect></property>'
           % (content_w, content_h),
           geom='<property name="geometry"><rect><x>0</x><y>0</y><width>800</width><height>600</height></rect></property>',
           minsz=size_prop('minimumSize', 800, 600), maxsz=size_prop('maximumSize', 800, 600),
           colmin=size_prop('minimumSize', 0, column_height), items='\n'.join(items))


def R(container, layout, label, text, en, control, kind, items=None, init=None, readonly=False, **kw):
    d = dict(container=container, layout=layout, label=label, text=text, en=en, control=control,
             kind=kind, items=items or [], init=init, readonly=readonly)
    d.update(kw)
    return d


# ---------------------------------------------------------------- measurement setup form
MEAS = 'MeasurementSetupForm'
wiring = [("三相四线Y型无中性线", "3φIT"), ("三相三线制-二原件法", "2-ELEMENT"), ("三相四线制", "3φW~E"),
          ("三相四线制-L2/B相无电压", "2 1/2-ELEMENT"), ("三相三线制", "3φDELTA"),
          ("三相三角形带中心抽头高压相脚", "3φHIGHLEG"), ("开口三角形带两个变压绕组", "3φOPENLEG"),
          ("单相带中性线", "1φ+NEUTRAL"), ("单相带两相电压,无中性线", "1φIT NO NEUTRAL"), ("分相", "1φSPLIT PHASE"),
          ("逆变器效率", "INVERTER EFFICIENCY")]
nominal_v = ["57.7 V", "100 V", "120 V", "220 V", "230 V", "380 V", ("其它", "Other")]
macs = ["MAC1", "MAC2", "MAC3", "MAC4", "MAC5", "MAC6"]
offon = [("关", "Disabled"), ("开", "enable")]
onoff = [("开", "enable"), ("关", "Disabled")]
divs = ["1/1", "1/10", "1/100", "1/1000", "1/10000"]
meas_rows = [
    (0, ('title', 'label', "输入特性", "Input Setup")),
    (1, R('widget_1', 'gridLayout_5', 'label_6', "接线方式", "Wiring", 'comboBox', 'combo', wiring)),
    (2, R('widget_3', 'gridLayout_6', 'label_7', "标称电压", "Nomiral Voltage", 'comboBox_2', 'combo', nominal_v)),
    (3, R('widget_2', 'gridLayout_4', 'label_5', "标称电流 (A)", "Nominal Current (A)", 'lineEdit', 'line', init="5")),
    (4, R('widget_DSPTRatio', 'gridLayout_47', 'label_50', "PT变比", "PT Ratio", 'lineEdit_DSPTRatio', 'line', init="1")),
    (5, R('widget_DSCTRatio', 'gridLayout_49', 'label_52', "CT变比", "CT Ratio", 'lineEdit_DSCTRatio', 'line', init="1")),
    (6, R('widget_URange', 'gridLayout_50', 'label_53', "电压量程", "Voltage range", 'lineEdit_URange', 'line', init="1")),
    (7, R('widget_IRange', 'gridLayout_51', 'label_54', "电流量程", "Current range", 'lineEdit_IRange', 'line', init="1")),
    (8, R('widget_5', 'gridLayout_8', 'label_9', "标称频率", "Nominal Frequency", 'comboBox_3', 'combo', ["50Hz", "60Hz"])),
    (9, R('widget_6', 'gridLayout_9', 'label_10', "电流输入", "Current Input Range", 'comboBox_4', 'combo',
          [("标准输入", "Standard Input"), ("5A钳", "5A Clamp"), ("500A钳", "500A Clamp"), ("3000A钳", "3000A Clamp")])),
    (10, R('widget_18', 'gridLayout_21', 'label_22', "中性线电流", "Neutral Current", 'comboBoxNeutral', 'combo',
           [("1A钳", "1A Clamp"), ("5A钳", "5A Clamp"), ("500A钳", "500A Clamp")])),
    (11, R('widget_7', 'gridLayout_10', 'label_11', "相序", "Phase Sequence", 'comboBox_5', 'combo',
           [("正序", "Positive"), ("反序", "Negative")])),
    (12, R('widget_8', 'gridLayout_11', 'label_12', "采样通道选择", "Sampling Channel", 'comboBox_6', 'combo',
           ["Ua", "Ub", "Uc", "Ia", "Ib", "Ic"])),
    (13, ('title', 'label_2', "测量对象", "Facility under Measurement")),
    (14, R('widget_4', 'gridLayout_7', 'label_8', "监测位置 ", "Monitoring position", 'lineEdit_2', 'line')),
    (15, R('widget_9', 'gridLayout_12', 'label_13', "监测线路", "Monitor the line", 'lineEdit_3', 'line')),
    (16, R('widget_10', 'gridLayout_13', 'label_14', "工况", "Condition", 'lineEdit_4', 'line')),
    (17, R('widget_11', 'gridLayout_14', 'label_15', "测试单位", "Test unit", 'lineEdit_5', 'line')),
    (18, ('title', 'label_3', "脉冲设置", "Energy Pulse Output")),
    (19, R('widget_13', 'gridLayout_16', 'label_17', "脉冲输出通道1", "PulseChannel 1", 'comboBox_8', 'combo',
           [("总有功", "Total Real Power"), ("正向总有功", "Total Positive Real Power"),
            ("反向总有功", "Total Negative Real Power"), ("基波总有功", "Total Fundamental Real Power"),
            ("谐波总有功", "Total Harmonic Real Power")])),
    (21, R('widget_14', 'gridLayout_17', 'label_18', "脉冲输出通道2", "Pulse Channel 2", 'comboBox_9', 'combo',
           [("总无功", "Total Reactive Power"), ("正向总无功", "Total Positive Reactive Power"),
            ("反向总无功", "Total Negative Reactive Power"), ("基波总无功", "Total Fundamental Reactive Power"),
            ("谐波总无功", "Total Harmonic Reactive Power")])),
    (22, ('title', 'label_4', "计算方式", "Compute Mode")),
    (23, R('widget_15', 'gridLayout_18', 'label_19', "计算周期", "Compute Cycles", 'comboBox_10', 'combo', ["10", "150"])),
    (24, R('widget_16', 'gridLayout_19', 'label_20', "频率计算周期", "Frequency Compute Cycles", 'comboBox_11', 'combo',
           ["1S", "3S", "10S"])),
    (25, R('widget_17', 'gridLayout_20', 'label_21', "电压计算周期", "Voltage Compute Cycles", 'comboBox_12', 'combo',
           ["3S", "1Min", "10Min"])),
    (26, ('title', 'label_51', "数字表设置", "Digital device setting")),
    (27, R('widget_IEC61850', 'gridLayout_52', 'label_55', "协议类型", "protocol type", 'comboBox_IEC61850', 'combo', ["9-2LE", "9-1"])),
    (28, R('widget_IsFilter', 'gridLayout_53', 'label_56', "过滤功能", "Filtering function", 'comboBox_IsFilter', 'combo', offon)),
    (29, R('widget_BitNumber', 'gridLayout_54', 'label_57', "采样点数", "Number of sampling points", 'comboBox_BitNumber', 'combo', ["80", "256"])),
    (30, R('widget_ASDUnumber', 'gridLayout_46', 'label_49', "ASDU数", "ASDU amount", 'lineEdit_ASDUnumber', 'line', init="1", readonly=True)),
    (31, R('widget_APPID', 'gridLayout_48', 'label_58', "APPID", "APPID", 'lineEdit_APPID', 'line')),
    (32, R('widget_SVID', 'gridLayout_55', 'label_59', "SVID", "SVID", 'lineEdit_SVID', 'line')),
    (33, R('widget_OwnerMAC_Add', 'gridLayout_56', 'label_60', "本表MAC地址", "Device MAC address", 'lineEdit_OwnerMAC_Add', 'line')),
    (34, R('widget_IsGetUnit', 'gridLayout_57', 'label_61', "自动获取合并单元MAC地址",
           "Automatically obtain the merge unit MAC address", 'comboBox_IsGetUnit', 'combo', offon)),
]
for i in range(6):
    meas_rows.append((35 + i, R('widget_TargetMAC%d_Add' % (i + 1), 'gridLayout_%d' % (58 + i), 'label_%d' % (62 + i),
                                "合并单元MAC地址%d" % (i + 1), "Merge unit MAC address %d" % (i + 1),
                                'lineEdit_TargetMAC%d_Add' % (i + 1), 'line')))
for i, ch in enumerate(["IA", "IB", "IC", "IN", "UA", "UB", "UC", "UN"]):
    meas_rows.append((41 + 2 * i, R('widget_%sMAC' % ch, 'gridLayout_%d' % (64 + 2 * i), 'label_%d' % (68 + 2 * i),
                                    "%s MAC" % ch, "%s MAC" % ch, 'comboBox_%sMAC' % ch, 'combo', macs)))
    meas_rows.append((42 + 2 * i, R('widget_%sChannel' % ch, 'gridLayout_%d' % (65 + 2 * i), 'label_%d' % (69 + 2 * i),
                                    "%s 通道" % ch, "%s Channel" % ch, 'lineEdit_%sChannel' % ch, 'line', init="0",
                                    readonly=True)))
meas_rows += [
    (57, R('widget_SynSingal', 'gridLayout_80', 'label_84', "同步信号", "Synchronization signal", 'comboBox_SynSingal', 'combo',
           [("输入PPS", "Input PPS"), ("输出PPS", "Output PPS"), ("输入IRIG_B", "Input IRIG_B"), ("输出IRIG_B", "Output IRIG_B")])),
    (58, ('title', 'label_42', "过电压电流保护设置", "Over-voltage current protection setting")),
    (59, R('widget_37', 'gridLayout_40', 'label_43', "过电压保护开关", "Over voltage protection switch", 'comboBox_23', 'combo', onoff)),
    (60, R('widget_39', 'gridLayout_42', 'label_45', "过电压保护值", "Over voltage protection value", 'lineEdit_15', 'line', init="1")),
    (61, R('widget_40', 'gridLayout_43', 'label_46', "过电压保护延迟时间", "Over voltage protection delay time", 'lineEdit_16', 'line', init="1")),
    (62, R('widget_38', 'gridLayout_41', 'label_44', "过电流保护开关", "Overcurrent protection switch", 'comboBox_24', 'combo', onoff)),
    (63, R('widget_41', 'gridLayout_44', 'label_47', "过电流保护值", "Overcurrent protection value", 'lineEdit_17', 'line', init="1")),
    (64, R('widget_42', 'gridLayout_45', 'label_48', "过电流保护延迟时间", "Overcurrent protection delay time", 'lineEdit_18', 'line', init="1")),
    (66, ('title', 'label_16', "电能参数", "Power Parameter")),
    (67, R('widget_12', 'gridLayout_15', 'label_23', "PT变比", "PT Ratio", 'lineEdit_6', 'line', init="1")),
    (68, R('widget_19', 'gridLayout_22', 'label_24', "CT变比", "CT Ratio", 'lineEdit_7', 'line', init="1")),
    (69, R('widget_20', 'gridLayout_23', 'label_25', "资产编号", "Asset Number", 'lineEdit_8', 'line', init="")),
    (70, R('widget_21', 'gridLayout_24', 'label_26', "脉冲输入通道1", "Pulse Input Channel 1", 'comboBox_13', 'combo',
           [("有功", "Active Power"), ("无功", "Reactive Power")])),
    (71, R('widget_22', 'gridLayout_25', 'label_27', "脉冲输入通道2", "Pulse Input Channel 2", 'comboBox_14', 'combo',
           [("有功", "Active Power"), ("无功", "Reactive Power")])),
    (72, R('widget_23', 'gridLayout_26', 'label_28', "脉冲输入分频1", "Input pulse frequency division 1", 'comboBox_15', 'combo', divs)),
    (73, R('widget_24', 'gridLayout_27', 'label_29', "脉冲输入分频2", "Input pulse frequency division 2", 'comboBox_16', 'combo', divs)),
    (74, R('widget_25', 'gridLayout_28', 'label_30', "被测常数1", "Constant of measured 1", 'lineEdit_9', 'line', init="1")),
    (75, R('widget_26', 'gridLayout_29', 'label_31', "被测常数2", "Constant of measured 2", 'lineEdit_10', 'line', init="1")),
    (76, R('widget_27', 'gridLayout_30', 'label_32', "圈数1", "number of turns 1", 'lineEdit_11', 'line', init="1")),
    (77, R('widget_28', 'gridLayout_31', 'label_33', "圈数2", "number of turns 2", 'lineEdit_12', 'line', init="1")),
    (78, R('widget_29', 'gridLayout_32', 'label_34', "CT变比一次侧电流输入", "CT Ratio Primary Input Current", 'comboBox_17', 'combo',
           [("500A钳", "500A Clamp")])),
    (79, R('widget_30', 'gridLayout_33', 'label_35', "CT变比二次侧电流输入", "CT Ratio Secondary Input Current", 'comboBox_18', 'combo',
           [("标准输入", "Standard Input"), ("5A钳", "5A Clamp")])),
    (80, R('widget_31', 'gridLayout_34', 'label_36', "CT二次负荷额定电流", "CT Load Norminal Current", 'comboBox_19', 'combo', ["1A", "5A"])),
    (81, R('widget_32', 'gridLayout_35', 'label_37', "PT二次负荷额定电压", "PT load nominal voltage", 'lineEdit_13', 'line', init="57.7", readonly=True)),
    (82, R('widget_33', 'gridLayout_36', 'label_38', "平均功率因数", "Average power factor", 'lineEdit_14', 'line', init="1")),
    (83, R('widget_34', 'gridLayout_37', 'label_39', "测量时间", "Measuring Time", 'comboBox_20', 'combo', ["6S", "9S"])),
    (84, R('widget_35', 'gridLayout_38', 'label_40', "通信方式", "Communication Mode", 'comboBox_21', 'combo', [("有线", "Wired"), ("无线", "Wireless")])),
    (85, R('widget_36', 'gridLayout_39', 'label_41', "主分机", "Master & Slave", 'comboBox_22', 'combo', [("主机", "Master"), ("分机", "Slave")])),
]


def write(name, text):
    with open(os.path.join(HERE, name), 'w', encoding='utf-8') as f:
        f.write(text)


def write_ts():
    out = ['<?xml version="1.0" encoding="utf-8"?>', '<!DOCTYPE TS>', '<TS version="2.1" language="en_US">']
    for ctx in sorted(TS):
        out.append('<context><name>%s</name>' % ctx)
        for src, en in TS[ctx]:
            out.append('<message><source>%s</source><translation>%s</translation></message>' % (escape(src), escape(en)))
        out.append('</context>')
    out.append('</TS>')
    write('setup_en.ts', '\n'.join(out) + '\n')


EXTRA_TEXTS = {
    'InstrumentSetupForm': [("仪器设置", "Instrument Setup"), ("新建仪器设置", "New Instrument Setup"),
                            ("正在打开仪器设置,请稍后......", "Is opening instrument setting ......"),
                            ("新建总设置 | 仪器设置", "New Setups | Instrument Setup"),
                            ("总设置 | 仪器设置", "Setups | Instrument Setup")],
    'MeasurementSetupForm': [("新建测量设置", "New Measurement Setup"),
                             ("正在打开测量设置,请稍后......", "Is opening Measurement Setup, please wait later ......"),
                             ("新建总设置 | 测量设置", "New Setups | Measurement Setup"),
                             ("总设置 | 测量设置", "Setups | Measurement Setup")],
    'TaskForm': [("新建任务", "New Task"), ("正在打开新建任务窗口,请稍后......", "Is opening new task, please wait later ......"),
                 ("正在打开任务窗口,请稍后......", "Is opening task, please wait later ......"), ("提示", "Note"),
                 ("无法读取任务文件: %1", "Cannot read the task file: %1"),
                 ("任务文件长度为 %1 字节(应为 %2 字节)", "the task file is %1 bytes long (%2 expected)")],
    'SelectSetupDialog': [("设置选择", "Setup"), ("文件名", "File Name"), ("类型", "Type"), ("修改日期", "Modify Date"),
                          ("大小(KB)", "Size(KB)"), ("备注", "Comment")],
    'SetupForm': [("提示", "Note"), ("设置文件不存在: %1", "The settings file does not exist: %1"),
                  ("设置文件长度为 %1 字节(应为 %2 字节)", "the settings file is %1 bytes long (%2 expected)"),
                  ("读取设置文件失败: %1", "Could not read the settings file: %1"),
                  ("请输入有效的值: %1", "Please enter a valid value: %1")],
}

if __name__ == '__main__':
    for ctx, pairs in EXTRA_TEXTS.items():
        for text, en in pairs:
            tr(ctx, text, en)
    write('measurementsetupform.ui', scroll_form(MEAS, "测量设置", "Measurement Setup", meas_rows, 2500))
    import forms_extra  # noqa: F401  (the other forms, kept in their own table file)
    forms_extra.build(globals())
    write_ts()
