<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>PowerEnergyTable</name>
    <message>
        <source>功率能量数据列表</source>
        <translation>Power &amp; Energy Data List</translation>
    </message>
    <message>
        <source>正在打开功率能量数据列表,请稍后......</source>
        <translation>Is opening Power list of data, please wait later ......</translation>
    </message>
    <message>
        <source>将电压电流数据导出到txt文件</source>
        <translation>Export voltage and current data to a txt file</translation>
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
        <source>电压有效值</source>
        <translation>Voltage Rms</translation>
    </message>
    <message>
        <source>电流有效值</source>
        <translation>Current Rms</translation>
    </message>
    <message>
        <source>有功功率</source>
        <translation>Active power</translation>
    </message>
    <message>
        <source>无功功率</source>
        <translation>Reactive power</translation>
    </message>
    <message>
        <source>视在功率</source>
        <translation>Apparent power</translation>
    </message>
    <message>
        <source>功率因数</source>
        <translation>COSΦ</translation>
    </message>
    <message>
        <source>基波有功功率</source>
        <translation>Fund active power</translation>
    </message>
    <message>
        <source>基波视在功率</source>
        <translation>Fund apparent power</translation>
    </message>
    <message>
        <source>位移功率因数</source>
        <translation>Displacement power factor</translation>
    </message>
    <message>
        <source>谐波功率</source>
        <translation>Harmonic power</translation>
    </message>
    <message>
        <source>不平衡功率</source>
        <translation>Power unbalance</translation>
    </message>
    <message>
        <source>有功电能</source>
        <translation>Active energy</translation>
    </message>
    <message>
        <source>无功电能</source>
        <translation>Reactive energy</translation>
    </message>
    <message>
        <source>视在电能</source>
        <translation>Apparent energy</translation>
    </message>
    <message>
        <source>基波电能</source>
        <translation>Fundamental energy</translation>
    </message>
    <message>
        <source>正向有功电能</source>
        <translation>Positive active energy</translation>
    </message>
    <message>
        <source>反向有功电能</source>
        <translation>Reverse active energy</translation>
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
        <source>总</source>
        <translation>Total</translation>
    </message>
</context>
<context>
    <name>PowerEnergyTable2</name>
    <message>
        <source>功率能量数据列表2</source>
        <translation>Power &amp; Energy Data List2</translation>
    </message>
</context>
<context>
    <name>PowerEnergyDisplayOptionsDialog</name>
    <message>
        <source>显示选择</source>
        <translation>Display Option</translation>
    </message>
    <message>
        <source>A 电压有效值</source>
        <translation>A VRms</translation>
    </message>
    <message>
        <source>B 电压有效值</source>
        <translation>B VRms</translation>
    </message>
    <message>
        <source>C 电压有效值</source>
        <translation>C VRms</translation>
    </message>
    <message>
        <source>A 电流有效值</source>
        <translation>A ARms</translation>
    </message>
    <message>
        <source>B 电流有效值</source>
        <translation>B ARms</translation>
    </message>
    <message>
        <source>C 电流有效值</source>
        <translation>C ARms</translation>
    </message>
    <message>
        <source>A 有功功率</source>
        <translation>A W</translation>
    </message>
    <message>
        <source>B 有功功率</source>
        <translation>B W</translation>
    </message>
    <message>
        <source>C 有功功率</source>
        <translation>C W</translation>
    </message>
    <message>
        <source>总 有功功率</source>
        <translation>Tot W</translation>
    </message>
    <message>
        <source>A 视在功率</source>
        <translation>A VA</translation>
    </message>
    <message>
        <source>B 视在功率</source>
        <translation>B VA</translation>
    </message>
    <message>
        <source>C 视在功率</source>
        <translation>C VA</translation>
    </message>
    <message>
        <source>总 视在功率</source>
        <translation>Tot VA</translation>
    </message>
    <message>
        <source>A 无功功率</source>
        <translation>A Var</translation>
    </message>
    <message>
        <source>B 无功功率</source>
        <translation>B Var</translation>
    </message>
    <message>
        <source>C 无功功率</source>
        <translation>C Var</translation>
    </message>
    <message>
        <source>总 无功功率</source>
        <translation>Tot Var</translation>
    </message>
    <message>
        <source>A 功率因数</source>
        <translation>A PF</translation>
    </message>
    <message>
        <source>B 功率因数</source>
        <translation>B PF</translation>
    </message>
    <message>
        <source>C 功率因数</source>
        <translation>C PF</translation>
    </message>
    <message>
        <source>总 功率因数</source>
        <translation>Tot PF</translation>
    </message>
    <message>
        <source>A 基波有功功率</source>
        <translation>A W fund</translation>
    </message>
    <message>
        <source>B 基波有功功率</source>
        <translation>B W fund</translation>
    </message>
    <message>
        <source>C 基波有功功率</source>
        <translation>C W fund</translation>
    </message>
    <message>
        <source>总 基波有功功率</source>
        <translation>Tot W fund</translation>
    </message>
    <message>
        <source>A 基波视在功率</source>
        <translation>A VA fund</translation>
    </message>
    <message>
        <source>B 基波视在功率</source>
        <translation>B VA fund</translation>
    </message>
    <message>
        <source>C 基波视在功率</source>
        <translation>C VA fund</translation>
    </message>
    <message>
        <source>总 基波视在功率</source>
        <translation>Tot VA fund</translation>
    </message>
    <message>
        <source>A 位移功率因数</source>
        <translation>A DPF</translation>
    </message>
    <message>
        <source>B 位移功率因数</source>
        <translation>B DPF</translation>
    </message>
    <message>
        <source>C 位移功率因数</source>
        <translation>C DPF</translation>
    </message>
    <message>
        <source>总 位移功率因数</source>
        <translation>Tot DPF</translation>
    </message>
    <message>
        <source>A 谐波功率</source>
        <translation>A VA har</translation>
    </message>
    <message>
        <source>B 谐波功率</source>
        <translation>B VA har</translation>
    </message>
    <message>
        <source>C 谐波功率</source>
        <translation>C VA har</translation>
    </message>
    <message>
        <source>总 谐波功率</source>
        <translation>Tot VA har</translation>
    </message>
    <message>
        <source>不平衡功率</source>
        <translation>VA Unbalance</translation>
    </message>
    <message>
        <source>A 有功电能</source>
        <translation>A Wh</translation>
    </message>
    <message>
        <source>B 有功电能</source>
        <translation>B Wh</translation>
    </message>
    <message>
        <source>C 有功电能</source>
        <translation>C Wh</translation>
    </message>
    <message>
        <source>总 有功电能</source>
        <translation>Tot Wh</translation>
    </message>
    <message>
        <source>A 视在电能</source>
        <translation>A Vah</translation>
    </message>
    <message>
        <source>B 视在电能</source>
        <translation>B Vah</translation>
    </message>
    <message>
        <source>C 视在电能</source>
        <translation>C Vah</translation>
    </message>
    <message>
        <source>总 视在电能</source>
        <translation>Tot Vah</translation>
    </message>
    <message>
        <source>A 无功电能</source>
        <translation>A Varh</translation>
    </message>
    <message>
        <source>B 无功电能</source>
        <translation>B Varh</translation>
    </message>
    <message>
        <source>C 无功电能</source>
        <translation>C Varh</translation>
    </message>
    <message>
        <source>总 无功电能</source>
        <translation>Tot Varh</translation>
    </message>
    <message>
        <source>A 基波电能</source>
        <translation>A Wh fund</translation>
    </message>
    <message>
        <source>B 基波电能</source>
        <translation>B Wh fund</translation>
    </message>
    <message>
        <source>C 基波电能</source>
        <translation>C Wh fund</translation>
    </message>
    <message>
        <source>总 基波电能</source>
        <translation>Tot Wh fund</translation>
    </message>
    <message>
        <source>A 正向有功电能</source>
        <translation>A Wh forw</translation>
    </message>
    <message>
        <source>B 正向有功电能</source>
        <translation>B Wh forw</translation>
    </message>
    <message>
        <source>C 正向有功电能</source>
        <translation>C Wh forw</translation>
    </message>
    <message>
        <source>总 正向有功电能</source>
        <translation>Tot Wh forw</translation>
    </message>
    <message>
        <source>A 反向有功电能</source>
        <translation>A Wh rew</translation>
    </message>
    <message>
        <source>B 反向有功电能</source>
        <translation>B Wh rew</translation>
    </message>
    <message>
        <source>C 反向有功电能</source>
        <translation>C Wh rew</translation>
    </message>
    <message>
        <source>总 反向有功电能</source>
        <translation>Tot Wh rew</translation>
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
    <name>PowerEnergyTrends</name>
    <message>
        <source>功率能量趋势图</source>
        <translation>Power &amp; Energy Trends</translation>
    </message>
    <message>
        <source>正在打开功率能量趋势图,请稍后......</source>
        <translation>Is opening Power data trends chart, please wait ......</translation>
    </message>
    <message>
        <source>A 有功功率(W)</source>
        <translation>A W</translation>
    </message>
    <message>
        <source>B 有功功率(W)</source>
        <translation>B W</translation>
    </message>
    <message>
        <source>C 有功功率(W)</source>
        <translation>C W</translation>
    </message>
    <message>
        <source>总 有功功率(W)</source>
        <translation>Tot W</translation>
    </message>
    <message>
        <source>A 视在功率(VA)</source>
        <translation>A VA</translation>
    </message>
    <message>
        <source>B 视在功率(VA)</source>
        <translation>B VA</translation>
    </message>
    <message>
        <source>C 视在功率(VA)</source>
        <translation>C VA</translation>
    </message>
    <message>
        <source>总 视在功率(VA)</source>
        <translation>Tot VA</translation>
    </message>
    <message>
        <source>A 无功功率(Var)</source>
        <translation>A Var</translation>
    </message>
    <message>
        <source>B 无功功率(Var)</source>
        <translation>B Var</translation>
    </message>
    <message>
        <source>C 无功功率(Var)</source>
        <translation>C Var</translation>
    </message>
    <message>
        <source>总 无功功率(Var)</source>
        <translation>Tot Var</translation>
    </message>
    <message>
        <source>A 功率因数</source>
        <translation>A PF</translation>
    </message>
    <message>
        <source>B 功率因数</source>
        <translation>B PF</translation>
    </message>
    <message>
        <source>C 功率因数</source>
        <translation>C PF</translation>
    </message>
    <message>
        <source>总 功率因数</source>
        <translation>Tot PF</translation>
    </message>
    <message>
        <source>A 基波有功功率(W)</source>
        <translation>A W fund</translation>
    </message>
    <message>
        <source>B 基波有功功率(W)</source>
        <translation>B W fund</translation>
    </message>
    <message>
        <source>C 基波有功功率(W)</source>
        <translation>C W fund</translation>
    </message>
    <message>
        <source>总 基波有功功率(W)</source>
        <translation>Tot W fund</translation>
    </message>
    <message>
        <source>A 基波视在功率(VA)</source>
        <translation>A VA fund</translation>
    </message>
    <message>
        <source>B 基波视在功率(VA)</source>
        <translation>B VA fund</translation>
    </message>
    <message>
        <source>C 基波视在功率(VA)</source>
        <translation>C VA fund</translation>
    </message>
    <message>
        <source>总 基波视在功率(VA)</source>
        <translation>Tot VA fund</translation>
    </message>
    <message>
        <source>A 位移功率因数</source>
        <translation>A DPF</translation>
    </message>
    <message>
        <source>B 位移功率因数</source>
        <translation>B DPF</translation>
    </message>
    <message>
        <source>C 位移功率因数</source>
        <translation>C DPF</translation>
    </message>
    <message>
        <source>总 位移功率因数</source>
        <translation>Tot DPF</translation>
    </message>
    <message>
        <source>A 谐波功率(VA)</source>
        <translation>A VA har</translation>
    </message>
    <message>
        <source>B 谐波功率(VA)</source>
        <translation>B VA har</translation>
    </message>
    <message>
        <source>C 谐波功率(VA)</source>
        <translation>C VA har</translation>
    </message>
    <message>
        <source>总 谐波功率(VA)</source>
        <translation>Tot VA har</translation>
    </message>
    <message>
        <source>不平衡功率(VA)</source>
        <translation>Unbalance P(VA)</translation>
    </message>
    <message>
        <source>A 有功功率(KW)</source>
        <translation>A Active Power(KW)</translation>
    </message>
    <message>
        <source>B 有功功率(KW)</source>
        <translation>B Active Power(KW)</translation>
    </message>
    <message>
        <source>C 有功功率(KW)</source>
        <translation>C Active Power(KW)</translation>
    </message>
    <message>
        <source>总 有功功率(KW)</source>
        <translation>Total active power(KW)</translation>
    </message>
    <message>
        <source>A 无功功率(KVar)</source>
        <translation>A reactive power(KVar)</translation>
    </message>
    <message>
        <source>B 无功功率(KVar)</source>
        <translation>B reactive power(KVar)</translation>
    </message>
    <message>
        <source>C 无功功率(KVar)</source>
        <translation>C reactive power(KVar)</translation>
    </message>
    <message>
        <source>总 无功功率(KVar)</source>
        <translation>Total reactive power(KVar)</translation>
    </message>
    <message>
        <source>A 视在功率(KVA)</source>
        <translation>A Apparent power(KVA)</translation>
    </message>
    <message>
        <source>B 视在功率(KVA)</source>
        <translation>B Apparent power(KVA)</translation>
    </message>
    <message>
        <source>C 视在功率(KVA)</source>
        <translation>C Apparent power(KVA)</translation>
    </message>
    <message>
        <source>总 视在功率(KVA)</source>
        <translation>Total Apparent power(KVA)</translation>
    </message>
    <message>
        <source>A 基波有功功率(KW)</source>
        <translation>A Fund active power(KW)</translation>
    </message>
    <message>
        <source>B 基波有功功率(KW)</source>
        <translation>B Fund active power(KW)</translation>
    </message>
    <message>
        <source>C 基波有功功率(KW)</source>
        <translation>C Fund active power(KW)</translation>
    </message>
    <message>
        <source>总 基波有功功率(KW)</source>
        <translation>Total Fund active power(KW)</translation>
    </message>
    <message>
        <source>A 基波视在功率(KVA)</source>
        <translation>A VA fund(KVA)</translation>
    </message>
    <message>
        <source>B 基波视在功率(KVA)</source>
        <translation>B VA fund(KVA)</translation>
    </message>
    <message>
        <source>C 基波视在功率(KVA)</source>
        <translation>C VA fund(KVA)</translation>
    </message>
    <message>
        <source>总 基波视在功率(KVA)</source>
        <translation>Tot VA fund(KVA)</translation>
    </message>
    <message>
        <source>A 谐波功率(KVA)</source>
        <translation>A KVA har</translation>
    </message>
    <message>
        <source>B 谐波功率(KVA)</source>
        <translation>B KVA har</translation>
    </message>
    <message>
        <source>C 谐波功率(KVA)</source>
        <translation>C KVA har</translation>
    </message>
    <message>
        <source>总 谐波功率(KVA)</source>
        <translation>Tot KVA har</translation>
    </message>
    <message>
        <source>不平衡功率(KVA)</source>
        <translation>Unbalance P(KVA)</translation>
    </message>
</context>
<context>
    <name>PowerEnergyTrendsDisplayOptionsDialog</name>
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
        <source>A 有功功率</source>
        <translation>A W</translation>
    </message>
    <message>
        <source>B 有功功率</source>
        <translation>B W</translation>
    </message>
    <message>
        <source>C 有功功率</source>
        <translation>C W</translation>
    </message>
    <message>
        <source>总 有功功率</source>
        <translation>Tot W</translation>
    </message>
    <message>
        <source>A 视在功率</source>
        <translation>A VA</translation>
    </message>
    <message>
        <source>B 视在功率</source>
        <translation>B VA</translation>
    </message>
    <message>
        <source>C 视在功率</source>
        <translation>C VA</translation>
    </message>
    <message>
        <source>总 视在功率</source>
        <translation>Tot VA</translation>
    </message>
    <message>
        <source>A 无功功率</source>
        <translation>A Var</translation>
    </message>
    <message>
        <source>B 无功功率</source>
        <translation>B Var</translation>
    </message>
    <message>
        <source>C 无功功率</source>
        <translation>C Var</translation>
    </message>
    <message>
        <source>总 无功功率</source>
        <translation>Tot Var</translation>
    </message>
    <message>
        <source>A 功率因数</source>
        <translation>A PF</translation>
    </message>
    <message>
        <source>B 功率因数</source>
        <translation>B PF</translation>
    </message>
    <message>
        <source>C 功率因数</source>
        <translation>C PF</translation>
    </message>
    <message>
        <source>总 功率因数</source>
        <translation>Tot PF</translation>
    </message>
    <message>
        <source>A 基波有功功率</source>
        <translation>A W fund</translation>
    </message>
    <message>
        <source>B 基波有功功率</source>
        <translation>B W fund</translation>
    </message>
    <message>
        <source>C 基波有功功率</source>
        <translation>C W fund</translation>
    </message>
    <message>
        <source>总 基波有功功率</source>
        <translation>Tot W fund</translation>
    </message>
    <message>
        <source>A 基波视在功率</source>
        <translation>A VA fund</translation>
    </message>
    <message>
        <source>B 基波视在功率</source>
        <translation>B VA fund</translation>
    </message>
    <message>
        <source>C 基波视在功率</source>
        <translation>C VA fund</translation>
    </message>
    <message>
        <source>总 基波视在功率</source>
        <translation>Tot VA fund</translation>
    </message>
    <message>
        <source>A 位移功率因数</source>
        <translation>A DPF</translation>
    </message>
    <message>
        <source>B 位移功率因数</source>
        <translation>B DPF</translation>
    </message>
    <message>
        <source>C 位移功率因数</source>
        <translation>C DPF</translation>
    </message>
    <message>
        <source>总 位移功率因数</source>
        <translation>Tot DPF</translation>
    </message>
    <message>
        <source>A 谐波功率</source>
        <translation>A VA har</translation>
    </message>
    <message>
        <source>B 谐波功率</source>
        <translation>B VA har</translation>
    </message>
    <message>
        <source>C 谐波功率</source>
        <translation>C VA har</translation>
    </message>
    <message>
        <source>总 谐波功率</source>
        <translation>Tot VA har</translation>
    </message>
    <message>
        <source>不平衡功率</source>
        <translation>VA Unbalance</translation>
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
</TS>
