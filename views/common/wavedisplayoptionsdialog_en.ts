<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>WaveDisplayOptionsDialog</name>
    <message>
        <source>显示选择</source>
        <translation>Display Option</translation>
    </message>
    <message>
        <source>A 电压</source>
        <translation>A Voltage</translation>
    </message>
    <message>
        <source>B 电压</source>
        <translation>B Voltage</translation>
    </message>
    <message>
        <source>C 电压</source>
        <translation>C Voltage</translation>
    </message>
    <message>
        <source>N 电压</source>
        <translation>N Voltage</translation>
    </message>
    <message>
        <source>A 电流</source>
        <translation>A Current</translation>
    </message>
    <message>
        <source>B 电流</source>
        <translation>B Current</translation>
    </message>
    <message>
        <source>C 电流</source>
        <translation>C Current</translation>
    </message>
    <message>
        <source>N 电流</source>
        <translation>N Current</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
