<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>WaveTable</name>
    <message>
        <source>正在打开波形数据列表,请稍后......</source>
        <translation>Is opening waveform list of data, please wait ......</translation>
    </message>
    <message>
        <source>波形 | 数据列表</source>
        <translation>Wave | Data List</translation>
    </message>
    <message>
        <source>角度</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>事件发生时间</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>通道</source>
        <translation>Channel</translation>
    </message>
    <message>
        <source>电压(V).最大值</source>
        <translation>Voltage(V).Max</translation>
    </message>
    <message>
        <source>电压(V).平均值</source>
        <translation>Voltage(V).Avg</translation>
    </message>
    <message>
        <source>电压(V).最小值</source>
        <translation>Voltage(V).Min</translation>
    </message>
    <message>
        <source>电流(A).最大值</source>
        <translation>Current(A).Max</translation>
    </message>
    <message>
        <source>电流(A).平均值</source>
        <translation>Current(A).Avg</translation>
    </message>
    <message>
        <source>电流(A).最小值</source>
        <translation>Current(A).Min</translation>
    </message>
    <message>
        <source>有功功率(W).最大值</source>
        <translation>Active Power(W).Max</translation>
    </message>
    <message>
        <source>有功功率(W).平均值</source>
        <translation>Active Power(W).Avg</translation>
    </message>
    <message>
        <source>有功功率(W).最小值</source>
        <translation>Active Power(W).Min</translation>
    </message>
    <message>
        <source>无功功率(Var).最大值</source>
        <translation>Reactive Power(Var).Max</translation>
    </message>
    <message>
        <source>无功功率(Var).平均值</source>
        <translation>Reactive Power(Var).Avg</translation>
    </message>
    <message>
        <source>无功功率(Var).最小值</source>
        <translation>Reactive Power(Var).Min</translation>
    </message>
    <message>
        <source>功率因数.最大值</source>
        <translation>Power Factor.Max</translation>
    </message>
    <message>
        <source>功率因数.平均值</source>
        <translation>Power Factor.Avg</translation>
    </message>
    <message>
        <source>功率因数.最小值</source>
        <translation>Power Factor.Min</translation>
    </message>
    <message>
        <source>频率.最大值</source>
        <translation>Frequency.Max</translation>
    </message>
    <message>
        <source>频率.平均值</source>
        <translation>Frequency.Avg</translation>
    </message>
    <message>
        <source>频率.最小值</source>
        <translation>Frequency.Min</translation>
    </message>
    <message>
        <source>总有功功率(W).最大值</source>
        <translation>Total Active Power(W).Max</translation>
    </message>
    <message>
        <source>总有功功率(W).平均值</source>
        <translation>Total Active Power(W).Avg</translation>
    </message>
    <message>
        <source>总有功功率(W).最小值</source>
        <translation>Total Active Power(W).Min</translation>
    </message>
    <message>
        <source>总无功功率(Var).最大值</source>
        <translation>Total Reactive Power(Var).Max</translation>
    </message>
    <message>
        <source>总无功功率(Var).平均值</source>
        <translation>Total Reactive Power(Var).Avg</translation>
    </message>
    <message>
        <source>总无功功率(Var).最小值</source>
        <translation>Total Reactive Power(Var).Min</translation>
    </message>
</context>
<context>
    <name>WaveDisplayOptionsTableDialog</name>
    <message>
        <source>显示选择</source>
        <translation>Display Option</translation>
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
    <name>WaveTable2</name>
    <message>
        <source>正在打开波形数据列表2,请稍后......</source>
        <translation>Is opening waveform list 2 of data, please wait later ......</translation>
    </message>
    <message>
        <source>波形 | 数据列表2</source>
        <translation>Wave Data List2</translation>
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
        <source>角度</source>
        <translation>Angle</translation>
    </message>
</context>
<context>
    <name>WaveTrends</name>
    <message>
        <source>正在打开波形趋势图,请稍后......</source>
        <translation>Is opening waveform data trends chart, please wait ......</translation>
    </message>
    <message>
        <source>波形趋势图</source>
        <translation>Wave Trends</translation>
    </message>
    <message>
        <source>电压 (V)</source>
        <translation>Voltage (V)</translation>
    </message>
    <message>
        <source>电流 (A)</source>
        <translation>Current (A)</translation>
    </message>
    <message>
        <source>A 电压 (V)</source>
        <translation>A Voltage (V)</translation>
    </message>
    <message>
        <source>B 电压 (V)</source>
        <translation>B Voltage (V)</translation>
    </message>
    <message>
        <source>C 电压 (V)</source>
        <translation>C Voltage (V)</translation>
    </message>
    <message>
        <source>N 电压 (V)</source>
        <translation>N Voltage (V)</translation>
    </message>
    <message>
        <source>A 电流 (A)</source>
        <translation>A Current (A)</translation>
    </message>
    <message>
        <source>B 电流 (A)</source>
        <translation>B Current (A)</translation>
    </message>
    <message>
        <source>C 电流 (A)</source>
        <translation>C Current (A)</translation>
    </message>
    <message>
        <source>N 电流 (A)</source>
        <translation>N Current (A)</translation>
    </message>
</context>
<context>
    <name>WaveWave</name>
    <message>
        <source>正在打开波形图,请稍后......</source>
        <translation>Is opening waveform chart, please wait ......</translation>
    </message>
    <message>
        <source>波形图</source>
        <translation>Wave</translation>
    </message>
    <message>
        <source>电压波形 (V)</source>
        <translation>Voltage waveform</translation>
    </message>
    <message>
        <source>电流波形 (A)</source>
        <translation>Current waveform</translation>
    </message>
    <message>
        <source>测试</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>导出波形数据</source>
        <translation>Export waveform data</translation>
    </message>
</context>
</TS>
