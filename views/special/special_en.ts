<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>CTBBTable</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>正在打开CT变比据列表,请稍后......</source>
        <translation>Is opening CT ratio list of data, please wait later ......</translation>
    </message>
    <message>
        <source>测量时间</source>
        <translation>Measuring Time</translation>
    </message>
    <message>
        <source>A相一次电流(A)</source>
        <translation>A phase primary current(A)</translation>
    </message>
    <message>
        <source>B相一次电流(A)</source>
        <translation>B phase primary current(A)</translation>
    </message>
    <message>
        <source>C相一次电流(A)</source>
        <translation>C phase primary current(A)</translation>
    </message>
    <message>
        <source>A相二次电流(A)</source>
        <translation>A phase secondary current(A)</translation>
    </message>
    <message>
        <source>B相二次电流(A)</source>
        <translation>B phase secondary current(A)</translation>
    </message>
    <message>
        <source>C相二次电流(A)</source>
        <translation>C phase secondary current(A)</translation>
    </message>
    <message>
        <source>A相角差 δ</source>
        <translation>A phase angle difference δ</translation>
    </message>
    <message>
        <source>B相角差 δ</source>
        <translation>B phase angle difference δ</translation>
    </message>
    <message>
        <source>C相角差 δ</source>
        <translation>C phase angle difference δ</translation>
    </message>
    <message>
        <source>A相CT变比 K</source>
        <translation>A phase CT ratio K</translation>
    </message>
    <message>
        <source>B相CT变比 K</source>
        <translation>B phase CT ratio K</translation>
    </message>
    <message>
        <source>C相CT变比 K</source>
        <translation>C phase CT ratio K</translation>
    </message>
    <message>
        <source>频率 Hz</source>
        <translation>Frequency Hz</translation>
    </message>
</context>
<context>
    <name>CTBBDisplayOptionsDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>频率 Hz</source>
        <translation>Frequency Hz</translation>
    </message>
    <message>
        <source>A 一次电流(A)</source>
        <translation>A Primary Current</translation>
    </message>
    <message>
        <source>B 一次电流(A)</source>
        <translation>B Primary Current</translation>
    </message>
    <message>
        <source>C 一次电流(A)</source>
        <translation>C Primary Current</translation>
    </message>
    <message>
        <source>A 二次电流(A)</source>
        <translation>A Secondary Current</translation>
    </message>
    <message>
        <source>B 二次电流(A)</source>
        <translation>B Secondary Current</translation>
    </message>
    <message>
        <source>C 二次电流(A)</source>
        <translation>C Secondary Current</translation>
    </message>
    <message>
        <source>A 角差 δ</source>
        <translation>A Angle difference</translation>
    </message>
    <message>
        <source>B 角差 δ</source>
        <translation>B Angle difference</translation>
    </message>
    <message>
        <source>C 角差 δ</source>
        <translation>C Angle difference</translation>
    </message>
    <message>
        <source>A CT变比 K</source>
        <translation>A CT ratio K</translation>
    </message>
    <message>
        <source>B CT变比 K</source>
        <translation>B CT ratio K</translation>
    </message>
    <message>
        <source>C CT变比 K</source>
        <translation>C CT ratio K</translation>
    </message>
</context>
<context>
    <name>DirectCurrentTable</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>正在打开直流数据列表,请稍后......</source>
        <translation>Is opening DC charger list of data, please wait later ......</translation>
    </message>
</context>
<context>
    <name>DnbErrTable</name>
    <message>
        <source>电能表误差</source>
        <translation>Meter Error</translation>
    </message>
    <message>
        <source>正在打开电能表误差数据列表,请稍后......</source>
        <translation>Is opening Meter Error list of data, please wait later ......</translation>
    </message>
    <message>
        <source>事件发生时间</source>
        <translation>Date and Time</translation>
    </message>
    <message>
        <source>电能表误差1</source>
        <translation>Meter Error 1</translation>
    </message>
    <message>
        <source>电能表误差2</source>
        <translation>Meter Error 2</translation>
    </message>
    <message>
        <source>频率</source>
        <translation>Frequency</translation>
    </message>
    <message>
        <source>功率因数</source>
        <translation>COSΦ</translation>
    </message>
    <message>
        <source>电压A相有效值</source>
        <translation>Voltage Rms.A Phase</translation>
    </message>
    <message>
        <source>电压B相有效值</source>
        <translation>Voltage Rms.B Phase</translation>
    </message>
    <message>
        <source>电压C相有效值</source>
        <translation>Voltage Rms.C Phase</translation>
    </message>
    <message>
        <source>电压N相有效值</source>
        <translation>Voltage Rms.N Phase</translation>
    </message>
    <message>
        <source>电流A相有效值</source>
        <translation>Current Rms.A Phase</translation>
    </message>
    <message>
        <source>电流B相有效值</source>
        <translation>Current Rms.B Phase</translation>
    </message>
    <message>
        <source>电流C相有效值</source>
        <translation>Current Rms.C Phase</translation>
    </message>
    <message>
        <source>电流N相有效值</source>
        <translation>Current Rms.N Phase</translation>
    </message>
    <message>
        <source>A相有功功率</source>
        <translation>Active Power.A Phase</translation>
    </message>
    <message>
        <source>B相有功功率</source>
        <translation>Active Power.B Phase</translation>
    </message>
    <message>
        <source>C相有功功率</source>
        <translation>Active Power.C Phase</translation>
    </message>
    <message>
        <source>总有功功率</source>
        <translation>Active Power.Total</translation>
    </message>
    <message>
        <source>A相无功功率</source>
        <translation>Reactive Power.A Phase</translation>
    </message>
    <message>
        <source>B相无功功率</source>
        <translation>Reactive Power.B Phase</translation>
    </message>
    <message>
        <source>C相无功功率</source>
        <translation>Reactive Power.C Phase</translation>
    </message>
    <message>
        <source>总无功功率</source>
        <translation>Reactive Power.Total</translation>
    </message>
</context>
<context>
    <name>DnbErrDisplayOptionsDialog</name>
    <message>
        <source>显示选择</source>
        <translation>Display Option</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>电能误差1</source>
        <translation>Meter Err 1</translation>
    </message>
    <message>
        <source>电能误差2</source>
        <translation>Meter Err 2</translation>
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
</context>
<context>
    <name>DnbErrTable2</name>
    <message>
        <source>电能表误差</source>
        <translation>Meter Error</translation>
    </message>
    <message>
        <source>正在打开电能表误差数据列表2,请稍后......</source>
        <translation>Is opening Meter Error list 2 of data, please wait later ......</translation>
    </message>
    <message>
        <source>电能误差、频率、功率因数</source>
        <translation>Meter Err, Frequency, COSΦ</translation>
    </message>
    <message>
        <source>电压、电流(有效值)</source>
        <translation>Voltage &amp; Current Rms</translation>
    </message>
    <message>
        <source>有功功率、无功功率</source>
        <translation>Active Power,Reactive Power</translation>
    </message>
    <message>
        <source>误差1</source>
        <translation>Active Err</translation>
    </message>
    <message>
        <source>误差2</source>
        <translation>Reactive Err</translation>
    </message>
    <message>
        <source>角度</source>
        <translation>Angle</translation>
    </message>
</context>
<context>
    <name>DnbErrTrends</name>
    <message>
        <source>电能表误差</source>
        <translation>Meter Error</translation>
    </message>
    <message>
        <source>正在打开电能表误差数趋势图,请稍后......</source>
        <translation>Is opening Meter Error data trends chart, please wait later ......</translation>
    </message>
    <message>
        <source>电能误差</source>
        <translation>Meter Error</translation>
    </message>
    <message>
        <source>频率 Hz</source>
        <translation>Frequency Hz</translation>
    </message>
    <message>
        <source>功率因数</source>
        <translation>COSΦ</translation>
    </message>
    <message>
        <source>电压 V</source>
        <translation>Voltage V</translation>
    </message>
    <message>
        <source>电流 A</source>
        <translation>Current A</translation>
    </message>
    <message>
        <source>有功功率 W</source>
        <translation>Active Power W</translation>
    </message>
    <message>
        <source>无功功率 Var</source>
        <translation>Reactive Power Var</translation>
    </message>
</context>
</TS>
