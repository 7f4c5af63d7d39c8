<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>DipSwellDisplayOptionsDialog</name>
    <message>
        <source>显示选择</source>
        <translation>Display Option</translation>
    </message>
    <message>
        <source>A 电压有效值</source>
        <translation>A Voltage Rms</translation>
    </message>
    <message>
        <source>B 电压有效值</source>
        <translation>B Voltage Rms</translation>
    </message>
    <message>
        <source>C 电压有效值</source>
        <translation>C Voltage Rms</translation>
    </message>
    <message>
        <source>N 电压有效值</source>
        <translation>N Voltage Rms</translation>
    </message>
    <message>
        <source>A 电流有效值</source>
        <translation>A Current Rms</translation>
    </message>
    <message>
        <source>B 电流有效值</source>
        <translation>B Current Rms</translation>
    </message>
    <message>
        <source>C 电流有效值</source>
        <translation>C Current Rms</translation>
    </message>
    <message>
        <source>N 电流有效值</source>
        <translation>N Current Rms</translation>
    </message>
    <message>
        <source>最大值</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>平均值</source>
        <translation>Avg</translation>
    </message>
    <message>
        <source>最小值</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>DipSwellsTable</name>
    <message>
        <source>数据列表</source>
        <translation>Data List</translation>
    </message>
    <message>
        <source>正在打开骤升骤降数据列表,请稍后......</source>
        <translation>Is opening Dips &amp; Swells list of data, please wait later ......</translation>
    </message>
    <message>
        <source>事件发生时间</source>
        <translation>Date and Time</translation>
    </message>
    <message>
        <source>通道</source>
        <translation>Channel</translation>
    </message>
    <message>
        <source>电压有效值.最大值</source>
        <translation>Voltage Rms.Max</translation>
    </message>
    <message>
        <source>电压有效值.平均值</source>
        <translation>Voltage Rms.Avg</translation>
    </message>
    <message>
        <source>电压有效值.最小值</source>
        <translation>Voltage Rms.Min</translation>
    </message>
    <message>
        <source>电流有效值.最大值</source>
        <translation>Current Rms.Max</translation>
    </message>
    <message>
        <source>电流有效值.平均值</source>
        <translation>Current Rms.Avg</translation>
    </message>
    <message>
        <source>电流有效值.最小值</source>
        <translation>Current Rms.Min</translation>
    </message>
</context>
<context>
    <name>DipSwellsTrends</name>
    <message>
        <source>趋势图</source>
        <translation>Trends</translation>
    </message>
    <message>
        <source>正在打开骤升骤降数趋势图,请稍后......</source>
        <translation>Is opening Dips &amp; Swells trends, please wait later ......</translation>
    </message>
    <message>
        <source>A Vrms(V)</source>
        <translation>A Vrms(V)</translation>
    </message>
    <message>
        <source>B Vrms(V)</source>
        <translation>B Vrms(V)</translation>
    </message>
    <message>
        <source>C Vrms(V)</source>
        <translation>C Vrms(V)</translation>
    </message>
    <message>
        <source>N Vrms(V)</source>
        <translation>N Vrms(V)</translation>
    </message>
    <message>
        <source>A Arms(A)</source>
        <translation>A Arms(A)</translation>
    </message>
    <message>
        <source>B Arms(A)</source>
        <translation>B Arms(A)</translation>
    </message>
    <message>
        <source>C Arms(A)</source>
        <translation>C Arms(A)</translation>
    </message>
    <message>
        <source>N Arms(A)</source>
        <translation>N Arms(A)</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Avg</source>
        <translation>Avg</translation>
    </message>
    <message>
        <source>0.0000</source>
        <translation>0.0000</translation>
    </message>
</context>
<context>
    <name>DipSwellsTable2</name>
    <message>
        <source>数据列表2</source>
        <translation>Data List2</translation>
    </message>
    <message>
        <source>正在打开骤升骤降数据列表2,请稍后......</source>
        <translation>Is opening Dips &amp; Swells list 2 of data, please wait later ......</translation>
    </message>
    <message>
        <source>最大值(半周期)</source>
        <translation>Max (one-half cycle)</translation>
    </message>
    <message>
        <source>平均值(半周期)</source>
        <translation>Avg (one-half cycle)</translation>
    </message>
    <message>
        <source>最小值(半周期)</source>
        <translation>Min (one-half cycle)</translation>
    </message>
    <message>
        <source>2011-11-11 11:11:11</source>
        <translation>2011-11-11 11:11:11</translation>
    </message>
    <message>
        <source>V rms(V)</source>
        <translation>V rms(V)</translation>
    </message>
    <message>
        <source>A rms(A)</source>
        <translation>A rms(A)</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>0.0000</source>
        <translation>0.0000</translation>
    </message>
</context>
</TS>
