<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>EventList</name>
    <message>
        <source>事件发生时间</source>
        <translation>Date and Time</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>程度</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>持续时间</source>
        <translation>Duration</translation>
    </message>
    <message>
        <source>事件列表</source>
        <translation>Events List</translation>
    </message>
    <message>
        <source>正在打开事件列表,请稍后......</source>
        <translation>Is opening event list, please wait later ......</translation>
    </message>
</context>
<context>
    <name>EventListWithMeasure</name>
    <message>
        <source>事件发生时间</source>
        <translation>Date and Time</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>程度</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>持续时间</source>
        <translation>Duration</translation>
    </message>
    <message>
        <source>事件列表</source>
        <translation>Events List</translation>
    </message>
</context>
</TS>
