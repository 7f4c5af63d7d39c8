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
<message><source> 至 </source><translation>to</translation></message>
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
<message><source>无有效值</source><translation>No valid value</translation></message>
<message><source>报告.xlsx</source><translation>repotr.xlsx</translation></message>
<message><source>提示</source><translation>Note</translation></message>
<message><source>报告生成成功</source><translation>The report was generated successfully</translation></message>
<message><source>报告生成失败</source><translation>The report could not be written</translation></message>
<message><source>报告的单元格写入失败</source><translation>A cell of the report could not be written</translation></message>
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
</TS>
