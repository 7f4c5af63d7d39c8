<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context><name>TriggerTable</name>
<message><source>正在打开触发记录数据列表,请稍后......</source><translation>Is opening trigger list of data, please wait later ......</translation></message>
<message><source>触发录波数据列表</source><translation>Trigger Data List</translation></message>
<message><source>事件发生时间</source><translation>Date and Time</translation></message>
<message><source>通道</source><translation>Channel</translation></message>
<message><source>Max.电压突变量(%Un)</source><translation>Max.ΔV/Δt(%Un)</translation></message>
<message><source>Avg.电压突变量(%Un)</source><translation>Avg.ΔV/Δt(%Un)</translation></message>
<message><source>Min.电压突变量(%Un)</source><translation>Min.ΔV/Δt(%Un)</translation></message>
<message><source>Max.电流突变量(%In)</source><translation>Max.ΔI/Δt(%In)</translation></message>
<message><source>Avg.电流突变量(%In)</source><translation>Avg.ΔI/Δt(%In)</translation></message>
<message><source>Min.电流突变量(%In)</source><translation>Min.ΔI/Δt(%In)</translation></message>
<message><source>Max.电压总谐波畸变量(%)</source><translation>Max.Volt THD (%)</translation></message>
<message><source>Avg.电压总谐波畸变量(%)</source><translation>Avg.Volt THD (%)</translation></message>
<message><source>Min.电压总谐波畸变量(%)</source><translation>Min.Volt THD (%)</translation></message>
<message><source>Max.电流总谐波畸变量(%)</source><translation>Max.Current THD (%)</translation></message>
<message><source>Avg.电流总谐波畸变量(%)</source><translation>Avg.Current THD (%)</translation></message>
<message><source>Min.电流总谐波畸变量(%)</source><translation>Min.Current THD (%)</translation></message>
<message><source>Max.电压负序(%)</source><translation>Max.Volt Negative (%)</translation></message>
<message><source>Avg.电压负序(%)</source><translation>Avg.Volt Negative (%)</translation></message>
<message><source>Min.电压负序(%)</source><translation>Min.Volt Negative (%)</translation></message>
<message><source>Max.电压零序(%)</source><translation>Max.Volt Zero (%)</translation></message>
<message><source>Avg.电压零序(%)</source><translation>Avg.Volt Zero (%)</translation></message>
<message><source>Min.电压零序(%)</source><translation>Min.Volt Zero (%)</translation></message>
<message><source>Max.频率(Hz)</source><translation>Max.Frequency (Hz)</translation></message>
<message><source>Avg.频率(Hz)</source><translation>Avg.Frequency (Hz)</translation></message>
<message><source>Min.频率(Hz)</source><translation>Min.Frequency (Hz)</translation></message>
</context>
<context><name>TriggerTable2</name>
<message><source>触发录波数据列表2</source><translation>Trigger Data List2</translation></message>
</context>
<context><name>TriggerDisplayOptionsDialog</name>
<message><source>显示选择</source><translation>Display Option</translation></message>
<message><source>A 电压突变量(%Un)</source><translation>A ΔV/Δt(%Un)</translation></message>
<message><source>B 电压突变量(%Un)</source><translation>B ΔV/Δt(%Un)</translation></message>
<message><source>C 电压突变量(%Un)</source><translation>C ΔV/Δt(%Un)</translation></message>
<message><source>N 电压突变量(%Un)</source><translation>N ΔV/Δt(%Un)</translation></message>
<message><source>A 电流突变量(%In)</source><translation>A ΔI/Δt(%In)</translation></message>
<message><source>B 电流突变量(%In)</source><translation>B ΔI/Δt(%In)</translation></message>
<message><source>C 电流突变量(%In)</source><translation>C ΔI/Δt(%In)</translation></message>
<message><source>N 电流突变量(%In)</source><translation>N ΔI/Δt(%In)</translation></message>
<message><source>A 电压总谐波畸变量(%)</source><translation>A Voltage THD (%)</translation></message>
<message><source>B 电压总谐波畸变量(%)</source><translation>B Voltage THD (%)</translation></message>
<message><source>C 电压总谐波畸变量(%)</source><translation>C Voltage THD (%)</translation></message>
<message><source>N 电压总谐波畸变量(%)</source><translation>N Voltage THD (%)</translation></message>
<message><source>A 电流总谐波畸变量(%)</source><translation>A Current THD (%)</translation></message>
<message><source>B 电流总谐波畸变量(%)</source><translation>B Current THD (%)</translation></message>
<message><source>C 电流总谐波畸变量(%)</source><translation>C Current THD (%)</translation></message>
<message><source>N 电流总谐波畸变量(%)</source><translation>N Current THD (%)</translation></message>
<message><source>电压负序(%)</source><translation>Volt Negative (%)</translation></message>
<message><source>电压零序(%)</source><translation>Volt Zero (%)</translation></message>
<message><source>频率(Hz)</source><translation>Frequency (Hz)</translation></message>
<message><source>最大值</source><translation>Max</translation></message>
<message><source>平均值</source><translation>Avg</translation></message>
<message><source>最小值</source><translation>Min</translation></message>
<message><source>确定</source><translation>OK</translation></message>
</context>
<context><name>TriggerTrends</name>
<message><source>触发录波趋势图</source><translation>Trigger Trends</translation></message>
<message><source>正在打开触发记录趋势图,请稍后......</source><translation>Is opening Trigger data trends chart, please wait ......</translation></message>
<message><source>A 电压突变量(%Un)</source><translation>A ΔV/Δt(%Un)</translation></message>
<message><source>B 电压突变量(%Un)</source><translation>B ΔV/Δt(%Un)</translation></message>
<message><source>C 电压突变量(%Un)</source><translation>C ΔV/Δt(%Un)</translation></message>
<message><source>N 电压突变量(%Un)</source><translation>N ΔV/Δt(%Un)</translation></message>
<message><source>A 电流突变量(%In)</source><translation>A ΔI/Δt(%In)</translation></message>
<message><source>B 电流突变量(%In)</source><translation>B ΔI/Δt(%In)</translation></message>
<message><source>C 电流突变量(%In)</source><translation>C ΔI/Δt(%In)</translation></message>
<message><source>N 电流突变量(%In)</source><translation>N ΔI/Δt(%In)</translation></message>
<message><source>A 电压总谐波畸变量(%)</source><translation>A Voltage THD (%)</translation></message>
<message><source>B 电压总谐波畸变量(%)</source><translation>B Voltage THD (%)</translation></message>
<message><source>C 电压总谐波畸变量(%)</source><translation>C Voltage THD (%)</translation></message>
<message><source>N 电压总谐波畸变量(%)</source><translation>N Voltage THD (%)</translation></message>
<message><source>A 电流总谐波畸变量(%)</source><translation>A Current THD (%)</translation></message>
<message><source>B 电流总谐波畸变量(%)</source><translation>B Current THD (%)</translation></message>
<message><source>C 电流总谐波畸变量(%)</source><translation>C Current THD (%)</translation></message>
<message><source>N 电流总谐波畸变量(%)</source><translation>N Current THD (%)</translation></message>
<message><source>电压负序(%)</source><translation>Volt Negative (%)</translation></message>
<message><source>电压零序(%)</source><translation>Volt Zero (%)</translation></message>
<message><source>频率(Hz)</source><translation>Frequency (Hz)</translation></message>
<message><source>Max</source><translation>Max</translation></message>
<message><source>Min</source><translation>Min</translation></message>
<message><source>Avg</source><translation>Avg</translation></message>
<message><source>0.0000</source><translation>0.0000</translation></message>
</context>
</TS>
