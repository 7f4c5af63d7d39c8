<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>HarmoTable</name>
    <message>
        <source>正在打开谐波数据列表,请稍后......</source>
        <translation>Is opening harmonics list of data, please wait later ......</translation>
    </message>
    <message>
        <source>谐波数据列表</source>
        <translation>Harmonics Data List</translation>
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
        <source>电压谐波</source>
        <translation>Volt Harmonic</translation>
    </message>
    <message>
        <source>电流谐波</source>
        <translation>Current Harmonic</translation>
    </message>
    <message>
        <source>谐波功率</source>
        <translation>Harmonic power</translation>
    </message>
    <message>
        <source>次.最大值</source>
        <translation>.Max</translation>
    </message>
    <message>
        <source>次.平均值</source>
        <translation>.Avg</translation>
    </message>
    <message>
        <source>次.最小值</source>
        <translation>.Min</translation>
    </message>
    <message>
        <source>电压THD.最大值</source>
        <translation>Volt THD.Max</translation>
    </message>
    <message>
        <source>电压THD.平均值</source>
        <translation>Volt THD.Avg</translation>
    </message>
    <message>
        <source>电压THD.最小值</source>
        <translation>Volt THD.Min</translation>
    </message>
    <message>
        <source>电流THD.最大值</source>
        <translation>Current THD.Max</translation>
    </message>
    <message>
        <source>电流THD.平均值</source>
        <translation>Current THD.Avg</translation>
    </message>
    <message>
        <source>电流THD.最小值</source>
        <translation>Current THD.Min</translation>
    </message>
    <message>
        <source>功率THD.最大值</source>
        <translation>Power THD.Max</translation>
    </message>
    <message>
        <source>功率THD.平均值</source>
        <translation>Power THD.Avg</translation>
    </message>
    <message>
        <source>功率THD.最小值</source>
        <translation>Power THD.Min</translation>
    </message>
</context>
<context>
    <name>HarmoTable2</name>
    <message>
        <source>正在打开谐波数据列表2,请稍后......</source>
        <translation>Is opening harmonics list 2 of data, please wait later ......</translation>
    </message>
    <message>
        <source>谐波图</source>
        <translation>Harmonics Graph</translation>
    </message>
    <message>
        <source>最大值.电压</source>
        <translation>Max.Volt</translation>
    </message>
    <message>
        <source>平均值.电压</source>
        <translation>Avg.Volt</translation>
    </message>
    <message>
        <source>最小值.电压</source>
        <translation>Min.Volt</translation>
    </message>
    <message>
        <source>最大值.电流(A)</source>
        <translation>Max.Current(A)</translation>
    </message>
    <message>
        <source>平均值.电流(A)</source>
        <translation>Avg.Current(A)</translation>
    </message>
    <message>
        <source>最小值.电流(A)</source>
        <translation>Min.Current(A)</translation>
    </message>
    <message>
        <source>最大值.功率</source>
        <translation>Max.Power</translation>
    </message>
    <message>
        <source>平均值.功率</source>
        <translation>Avg.Power</translation>
    </message>
    <message>
        <source>最小值.功率</source>
        <translation>Min.Power</translation>
    </message>
</context>
<context>
    <name>HarmoTrends</name>
    <message>
        <source>正在打开谐波趋势图,请稍后......</source>
        <translation>Is opening harmonics data trends chart, please wait later ......</translation>
    </message>
    <message>
        <source>最大值.电压</source>
        <translation>Max.Volt</translation>
    </message>
    <message>
        <source>平均值.电压</source>
        <translation>Avg.Volt</translation>
    </message>
    <message>
        <source>最小值.电压</source>
        <translation>Min.Volt</translation>
    </message>
    <message>
        <source>最大值.电流(A)</source>
        <translation>Max.Current(A)</translation>
    </message>
    <message>
        <source>平均值.电流(A)</source>
        <translation>Avg.Current(A)</translation>
    </message>
    <message>
        <source>最小值.电流(A)</source>
        <translation>Min.Current(A)</translation>
    </message>
    <message>
        <source>最大值.功率</source>
        <translation>Max.Power</translation>
    </message>
    <message>
        <source>平均值.功率</source>
        <translation>Avg.Power</translation>
    </message>
    <message>
        <source>最小值.功率</source>
        <translation>Min.Power</translation>
    </message>
</context>
<context>
    <name>HarmoDisplayOptionsDialog</name>
    <message>
        <source>显示选择</source>
        <translation>Display Option</translation>
    </message>
    <message>
        <source>电压</source>
        <translation>Volt</translation>
    </message>
    <message>
        <source>电流</source>
        <translation>Current</translation>
    </message>
    <message>
        <source>功率</source>
        <translation>Power</translation>
    </message>
    <message>
        <source>最大</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>平均</source>
        <translation>Avg</translation>
    </message>
    <message>
        <source>最小</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>百分比</source>
        <translation>percentage</translation>
    </message>
</context>
</TS>
