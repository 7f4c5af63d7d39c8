<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context><name>FlickerTable</name>
<message><source>正在打开闪变数据列表,请稍后......</source><translation>Is opening Flicker list of data, please wait later ......</translation></message>
<message><source>闪变数据列表</source><translation>Flicker Data List</translation></message>
<message><source>事件发生时间</source><translation>Date and Time</translation></message>
<message><source>通道</source><translation>Channel</translation></message>
<message><source>1分钟闪变</source><translation>1Min Flicker</translation></message>
<message><source>10分钟闪变</source><translation>10Mins Flicker</translation></message>
<message><source>2小时闪变</source><translation>2Hours Flicker</translation></message>
<message><source>闪变</source><translation>Flicker</translation></message>
</context>
<context><name>FlickerDisplayOptionsDialog</name>
<message><source>显示选择</source><translation>Display Option</translation></message>
<message><source>A 1分钟闪变</source><translation>A 1Min Flicker</translation></message>
<message><source>B 1分钟闪变</source><translation>B 1Min Flicker</translation></message>
<message><source>C 1分钟闪变</source><translation>C 1Min Flicker</translation></message>
<message><source>A 10分钟闪变</source><translation>A 10Mins Flicker</translation></message>
<message><source>B 10分钟闪变</source><translation>B 10Mins Flicker</translation></message>
<message><source>C 10分钟闪变</source><translation>C 10Mins Flicker</translation></message>
<message><source>A 2小时闪变</source><translation>A 2Hours Flicker</translation></message>
<message><source>B 2小时闪变</source><translation>B 2Hours Flicker</translation></message>
<message><source>C 2小时闪变</source><translation>C 2Hours Flicker</translation></message>
<message><source>确定</source><translation>OK</translation></message>
</context>
<context><name>FlickerTrends</name>
<message><source>闪变趋势图</source><translation>Flicker Trends</translation></message>
<message><source>正在打开闪变趋势图,请稍后......</source><translation>Is opening Flicker data trends chart, please wait ......</translation></message>
<message><source>1分钟闪变</source><translation>1Min Flicker</translation></message>
<message><source>10分钟闪变</source><translation>10Mins Flicker</translation></message>
<message><source>2小时闪变</source><translation>2Hours Flicker</translation></message>
<message><source>A</source><translation>A</translation></message>
<message><source>B</source><translation>B</translation></message>
<message><source>C</source><translation>C</translation></message>
<message><source>0.0000</source><translation>0.0000</translation></message>
</context>
</TS>
