<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context><name>PQSummaryTable</name>
<message><source>正在打开电能质量概览,请稍后......</source><translation>Is opening Power Quality Summary, please wait later ......</translation></message>
<message><source>电能质量概览</source><translation>Power Quality Summary</translation></message>
<message><source>产生报告</source><translation>Generate Report</translation></message>
<message><source>刷新数据</source><translation>Refresh data</translation></message>
<message><source>时间过滤</source><translation>Time filtering</translation></message>
<message><source> ---</source><translation> ---</translation></message>
<message><source> 至 </source><translation> to </translation></message>
<message><source>最大值.电压</source><translation>Max.Volt</translation></message>
<message><source>A电压偏差</source><translation>A Volt Dev</translation></message>
<message><source>B电压偏差</source><translation>B Volt Dev</translation></message>
<message><source>C电压偏差</source><translation>C Volt Dev</translation></message>
<message><source>A谐波</source><translation>A Harmonic</translation></message>
<message><source>B谐波</source><translation>B Harmonic</translation></message>
<message><source>C谐波</source><translation>C Harmonic</translation></message>
<message><source>A闪变</source><translation>A Flicker</translation></message>
<message><source>B闪变</source><translation>B Flicker</translation></message>
<message><source>C闪变</source><translation>C Flicker</translation></message>
<message><source>不平衡</source><translation>Unb</translation></message>
<message><source>频率</source><translation>Freq Dev</translation></message>
<message><source>骤升</source><translation>Swells</translation></message>
<message><source>骤降</source><translation>Dips</translation></message>
<message><source>中断</source><translation>Int</translation></message>
<message><source>合格</source><translation>OK</translation></message>
<message><source>不合格</source><translation>Fail</translation></message>
<message><source>报告.xlsx</source><translation>repotr.xlsx</translation></message>
<message><source>提示</source><translation>Note</translation></message>
<message><source>报告生成成功</source><translation>The report was generated successfully</translation></message>
<message><source>报告生成失败</source><translation>The report could not be written</translation></message>
<message><source>报告文件已存在,是否替换?</source><translation>The report file exists already. Replace it?</translation></message>
<message><source>测试单位:</source><translation>Measurement Company:</translation></message>
</context>
<context><name>SimpleReportDialog</name>
<message><source>电能质量报告生成</source><translation>Generate Report</translation></message>
<message><source>报告信息</source><translation>Report Info</translation></message>
<message><source>监测位置:</source><translation>Measurement Location:</translation></message>
<message><source>监测时间:</source><translation>Measurment Time:</translation></message>
<message><source>监测线路:</source><translation>Measurement Line:</translation></message>
<message><source>电压等级:</source><translation>Voltage Class:</translation></message>
<message><source>PT:</source><translation>PT:</translation></message>
<message><source>CT:</source><translation>CT:</translation></message>
<message><source>工况:</source><translation>Working Condition:</translation></message>
<message><source>测试单位:</source><translation>Measurement Company:</translation></message>
<message><source>电流报告参数</source><translation>Current Report Parameters</translation></message>
<message><source>基准短路容量:</source><translation>The reference circuit capacity:</translation></message>
<message><source>最小短路容量:</source><translation>Least short circuit content:</translation></message>
<message><source>用户协议容量:</source><translation>User protocol capacity:</translation></message>
<message><source>供电设备容量:</source><translation>Capacity of power supply equipment:</translation></message>
<message><source>报告保存路径:</source><translation>Save Path:</translation></message>
<message><source>浏览</source><translation>View</translation></message>
<message><source>打开路径</source><translation>Open Path</translation></message>
<message><source>提示!</source><translation>Note!</translation></message>
<message><source>选择的路径不正确</source><translation>Path Error</translation></message>
</context>
<context><name>PQSummaryTrends</name>
<message><source>正在打开电能质量趋势图,请稍后......</source><translation>Is opening PQ data trends chart, please wait ......</translation></message>
<message><source>电能质量趋势图</source><translation>Power Quality Trends</translation></message>
<message><source>电压偏差(%)</source><translation>Voltage Deviation (%)</translation></message>
<message><source>电压谐波(V)</source><translation>Volt Harmonic (V)</translation></message>
<message><source>电压谐波(KV)</source><translation>Voltage Harmonic(KV)</translation></message>
<message><source>电压THD</source><translation>Volt THD</translation></message>
<message><source>电压THD (%)</source><translation>Volt THD (%)</translation></message>
<message><source>电流谐波(A)</source><translation>Current Harmonic</translation></message>
<message><source>电流THD</source><translation>Current THD</translation></message>
<message><source>电流THD(%)</source><translation>Current THD (%)</translation></message>
<message><source>电压不平衡</source><translation>Volt Unbalance</translation></message>
<message><source>电压不平衡度(%)</source><translation>Volt Unbalance</translation></message>
<message><source>电流不平衡</source><translation>Current Unbalance</translation></message>
<message><source>电流不平衡度(%)</source><translation>Current Unbalance</translation></message>
<message><source>正序</source><translation>Positive</translation></message>
<message><source>负序</source><translation>Negative</translation></message>
<message><source>零序</source><translation>Zero</translation></message>
</context>
<context><name>PQSummaryTrendsDisplayOptionsDialog</name>
<message><source>显示选择</source><translation>Display Option</translation></message>
<message><source>电压有效值</source><translation>V Rms</translation></message>
<message><source>电流有效值</source><translation>A Rms</translation></message>
<message><source>电压偏差</source><translation>Volt Dev</translation></message>
<message><source>电压谐波H:</source><translation>V Harmonic:</translation></message>
<message><source>电流谐波H:</source><translation>A Harmonic:</translation></message>
<message><source>电压THD</source><translation>V THD</translation></message>
<message><source>电流THD</source><translation>A THD</translation></message>
<message><source>U 不平衡</source><translation>V Unbalance</translation></message>
<message><source>I 不平衡</source><translation>A Unbalance</translation></message>
<message><source>U 不平衡度</source><translation>V Unbalance ε</translation></message>
<message><source>I 不平衡度</source><translation>A Unbalance ε</translation></message>
<message><source>正序</source><translation>Positive</translation></message>
<message><source>负序</source><translation>Negative</translation></message>
<message><source>零序</source><translation>Zero</translation></message>
<message><source>确定</source><translation>OK</translation></message>
</context>
<context><name>PQSummaryTableView</name>
<message><source>正在打开电能质量概览数据列表,请稍后......</source><translation>Is opening PQ Summary list of data, please wait later ......</translation></message>
<message><source>时间</source><translation>time</translation></message>
<message><source>A相电压有效值(V)</source><translation>Voltage Rms.A Phase(V)</translation></message>
<message><source>B相电压有效值(V)</source><translation>Voltage Rms.B Phase(V)</translation></message>
<message><source>C相电压有效值(V)</source><translation>Voltage Rms.C Phase(V)</translation></message>
<message><source>N相电压有效值(V)</source><translation>Voltage Rms.N Phase(V)</translation></message>
<message><source>A相电压有效值(KV)</source><translation>Voltage Rms.A Phase(KV)</translation></message>
<message><source>B相电压有效值(KV)</source><translation>Voltage Rms.B Phase(KV)</translation></message>
<message><source>C相电压有效值(KV)</source><translation>Voltage Rms.C Phase(KV)</translation></message>
<message><source>N相电压有效值(KV)</source><translation>Voltage Rms.N Phase(KV)</translation></message>
<message><source>A相电流有效值(A)</source><translation>Current Rms.A Phase(A)</translation></message>
<message><source>B相电流有效值(A)</source><translation>Current Rms.B Phase(A)</translation></message>
<message><source>C相电流有效值(A)</source><translation>Current Rms.C Phase(A)</translation></message>
<message><source>N相电流有效值(A)</source><translation>Current Rms.N Phase(A)</translation></message>
<message><source>A相电压偏差(%)</source><translation>Voltage Dev.A Phase(%)</translation></message>
<message><source>B相电压偏差(%)</source><translation>Voltage Dev.B Phase(%)</translation></message>
<message><source>C相电压偏差(%)</source><translation>Voltage Dev.C Phase(%)</translation></message>
<message><source>A相电压THD</source><translation>Voltage THD.A Phase</translation></message>
<message><source>B相电压THD</source><translation>Voltage THD.B Phase</translation></message>
<message><source>C相电压THD</source><translation>Voltage THD.C Phase</translation></message>
<message><source>A相电流THD</source><translation>Current THD.A Phase</translation></message>
<message><source>B相电流THD</source><translation>Current THD.B Phase</translation></message>
<message><source>C相电流THD</source><translation>Current THD.C Phase</translation></message>
<message><source>A相电压</source><translation>Voltage.A Phase</translation></message>
<message><source>B相电压</source><translation>Voltage.B Phase</translation></message>
<message><source>C相电压</source><translation>Voltage.C Phase</translation></message>
<message><source>A相电流</source><translation>Current.A Phase</translation></message>
<message><source>B相电流</source><translation>Current.B Phase</translation></message>
<message><source>C相电流</source><translation>Current.C Phase</translation></message>
<message><source>次谐波</source><translation>harmonic</translation></message>
<message><source>电压负序不平衡度(%)</source><translation>V Negative Unbalance(%)</translation></message>
<message><source>电流负序不平衡度(%)</source><translation>A Negative Unbalance(%)</translation></message>
<message><source>电压零序不平衡度(%)</source><translation>V zero Unbalance(%)</translation></message>
<message><source>电流零序不平衡度(%)</source><translation>A zero Unbalance(%)</translation></message>
<message><source>电压正序</source><translation>Voltage positive</translation></message>
<message><source>电流正序</source><translation>Current positive</translation></message>
<message><source>电压负序</source><translation>Voltage Negative</translation></message>
<message><source>电流负序</source><translation>Current Negative</translation></message>
<message><source>电压零序</source><translation>Voltage Zero</translation></message>
<message><source>电流零序</source><translation>Current Zero</translation></message>
<message><source>提示</source><translation>Note</translation></message>
<message><source>保存成功</source><translation>Saved successfully</translation></message>
</context>
<context><name>PQSummaryTableDisplayOptionsDialog</name>
<message><source>Dialog</source><translation>Dialog</translation></message>
<message><source>电压有效值</source><translation>V Rms</translation></message>
<message><source>电流有效值</source><translation>A Rms</translation></message>
<message><source>电压偏差</source><translation>Voltage deviation</translation></message>
<message><source>电压谐波</source><translation>Volt Harmonic</translation></message>
<message><source>电流谐波</source><translation>Current harmonics</translation></message>
<message><source>百分比显示</source><translation>Percentage display</translation></message>
<message><source>电压总谐波畸变率</source><translation>Voltage THD</translation></message>
<message><source>电流总谐波畸变率</source><translation>Current THD</translation></message>
<message><source>U 不平衡</source><translation>V Unbalance</translation></message>
<message><source>I 不平衡</source><translation>A Unbalance</translation></message>
<message><source>U 不平衡度</source><translation>V Unbalance ε</translation></message>
<message><source>I 不平衡度</source><translation>A Unbalance ε</translation></message>
<message><source>正序</source><translation>Positive</translation></message>
<message><source>负序</source><translation>Negative</translation></message>
<message><source>零序</source><translation>Zero</translation></message>
<message><source>确定</source><translation>OK</translation></message>
</context>
<context><name>FreqTable</name>
<message><source>正在打开电能质量频率数据列表,请稍后......</source><translation>Is opening Frequency list of data, please wait later ......</translation></message>
<message><source>事件发生时间</source><translation>Date and Time</translation></message>
<message><source>频率(Hz)</source><translation>Frequency (Hz)</translation></message>
<message><source>频率偏差(Hz)</source><translation>Freq dev(Hz)</translation></message>
</context>
<context><name>FreqTrends</name>
<message><source>正在打开频率趋势图,请稍后......</source><translation>Is opening Frequency data trends chart, please wait ......</translation></message>
<message><source>频率</source><translation>Frequency</translation></message>
<message><source>频率值(Hz)</source><translation>Frequency(Hz)</translation></message>
<message><source>频率偏差(Hz)</source><translation>Freq dev(Hz)</translation></message>
</context>
</TS>
