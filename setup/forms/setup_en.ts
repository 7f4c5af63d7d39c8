<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context><name>InstrumentSetupForm</name>
<message><source>仪器设置</source><translation>Instrument Setup</translation></message>
<message><source>新建仪器设置</source><translation>New Instrument Setup</translation></message>
<message><source>正在打开仪器设置,请稍后......</source><translation>Is opening instrument setting ......</translation></message>
<message><source>新建总设置 | 仪器设置</source><translation>New Setups | Instrument Setup</translation></message>
<message><source>总设置 | 仪器设置</source><translation>Setups | Instrument Setup</translation></message>
<message><source>本仪器用户</source><translation>Instrument Owner</translation></message>
<message><source>本仪器用户名</source><translation>Owner's ID</translation></message>
<message><source>Language</source><translation>Language</translation></message>
<message><source>语言</source><translation>Language</translation></message>
<message><source>简体中文</source><translation>Chinese</translation></message>
<message><source>English</source><translation>English</translation></message>
<message><source>日期和时间</source><translation>Date And Time</translation></message>
<message><source>日期格式</source><translation>Date Format</translation></message>
<message><source>年-月-日</source><translation>yyyy-mm-dd</translation></message>
<message><source>日/月/年</source><translation>dd/mm/yyyy</translation></message>
<message><source>时区设置</source><translation>Time Zone</translation></message>
<message><source>GMT+00:00 自动</source><translation>GMT+00:00 Auto</translation></message>
<message><source>GMT-12:00 西太平洋</source><translation>GMT-12:00 Kwajalein</translation></message>
<message><source>GMT-11:00 南太平洋</source><translation>GMT-11:00 Samoa</translation></message>
<message><source>GMT-10:00 夏威夷</source><translation>GMT-10:00 Hawaii</translation></message>
<message><source>GMT-09:00 阿拉斯加</source><translation>GMT-09:00 Alaska</translation></message>
<message><source>GMT-08:00 美国太平洋</source><translation>GMT-08:00 US Pacific</translation></message>
<message><source>GMT-07:00 美国山区</source><translation>GMT-07:00 US Mountain</translation></message>
<message><source>GMT-06:00 美国中部</source><translation>GMT-06:00 US Central</translation></message>
<message><source>GMT-05:00 美国东部</source><translation>GMT-05:00 US Eastern</translation></message>
<message><source>GMT-04:00 大西洋</source><translation>GMT-04:00 Atlantic</translation></message>
<message><source>GMT-03:30 纽芬兰</source><translation>GMT-03:30 Newfoundland</translation></message>
<message><source>GMT-03:00 布宜诺斯</source><translation>GMT-03:00 Buenos</translation></message>
<message><source>GMT-02:00 大西洋中部</source><translation>GMT-02:00 MidAtlantic</translation></message>
<message><source>GMT-01:00 北大西洋</source><translation>GMT-01:00 Azores</translation></message>
<message><source>GMT+00:00 格林威治</source><translation>GMT+00:00 Greenwich</translation></message>
<message><source>GMT+01:00 西欧</source><translation>GMT+01:00 WestEurope</translation></message>
<message><source>GMT+02:00 东欧</source><translation>GMT+02:00 EastEurope</translation></message>
<message><source>GMT+03:00 莫斯科</source><translation>GMT+03:00 Moscow</translation></message>
<message><source>GMT+03:30 德黑兰</source><translation>GMT+03:30 Tehran</translation></message>
<message><source>GMT+04:00 阿布扎比</source><translation>GMT+04:00 Abu Dhabi</translation></message>
<message><source>GMT+05:00 伊斯兰堡</source><translation>GMT+05:00 Islamabad</translation></message>
<message><source>GMT+05:30 孟买</source><translation>GMT+05:30 Bombay</translation></message>
<message><source>GMT+06:00 科伦坡</source><translation>GMT+06:00 Colombo</translation></message>
<message><source>GMT+07:00 曼谷</source><translation>GMT+07:00 Bankok</translation></message>
<message><source>GMT+08:00 北京</source><translation>GMT+08:00 Beijing</translation></message>
<message><source>GMT+09:00 东京</source><translation>GMT+09:00 Tokyo</translation></message>
<message><source>GMT+09:30 阿德莱德</source><translation>GMT+09:30 Adelaide</translation></message>
<message><source>GMT+10:00 悉尼</source><translation>GMT+10:00 Sydney</translation></message>
<message><source>GMT+11:00 所罗门群岛</source><translation>GMT+11:00 Solomon</translation></message>
<message><source>GMT+12:00 奥克兰</source><translation>GMT+12:00 Auckland</translation></message>
<message><source>设置日期</source><translation>Date</translation></message>
<message><source>yyyy-MM-dd</source><translation>yyyy-MM-dd</translation></message>
<message><source>设置时间</source><translation>Time</translation></message>
<message><source>hh:mm:ss</source><translation>hh:mm:ss</translation></message>
<message><source>显示</source><translation>Display</translation></message>
<message><source>有效位数</source><translation>Effective Digits</translation></message>
<message><source>4位</source><translation>4</translation></message>
<message><source>5位</source><translation>5</translation></message>
<message><source>6位</source><translation>6</translation></message>
<message><source>相位标识</source><translation>Phase ID</translation></message>
<message><source>A B C</source><translation>A B C</translation></message>
<message><source>L1 L2 L3</source><translation>L1 L2 L3</translation></message>
<message><source>相位颜色</source><translation>Phase Colors</translation></message>
<message><source>中国</source><translation>CHINA</translation></message>
<message><source>美国</source><translation>US</translation></message>
<message><source>英国</source><translation>UK</translation></message>
<message><source>欧洲</source><translation>EU</translation></message>
<message><source>HD 308 S2</source><translation>HD 308 S2</translation></message>
<message><source>光标颜色</source><translation>Cursor Color</translation></message>
<message><source>橙色</source><translation>Orange</translation></message>
<message><source>蓝色</source><translation>Blue</translation></message>
<message><source>红色</source><translation>Red</translation></message>
<message><source>背光亮度(%)</source><translation>Backlight Brightness(%)</translation></message>
<message><source>背光时间(秒)</source><translation>Backlight Timeout(s)</translation></message>
<message><source>本机IP设置</source><translation>Local IP</translation></message>
<message><source>IP地址</source><translation>IP Address</translation></message>
<message><source>子网掩码</source><translation>Subnet Mask</translation></message>
<message><source>网关</source><translation>Gateway</translation></message>
<message><source>端口号</source><translation>Port Number</translation></message>
<message><source>服务器IP地址</source><translation>Server IP Address</translation></message>
<message><source>3G设置</source><translation>Cellular Network</translation></message>
<message><source>通信模式选择</source><translation>Wireless Communication</translation></message>
<message><source>模式选择</source><translation>Communication Mode</translation></message>
<message><source>关</source><translation>Disabled</translation></message>
<message><source>近程</source><translation>WiFi</translation></message>
<message><source>远程</source><translation>Cellular</translation></message>
<message><source>RS-232设置</source><translation>RS-232 Port</translation></message>
<message><source>波特率</source><translation>Baud Rate</translation></message>
<message><source>2400</source><translation>2400</translation></message>
<message><source>9600</source><translation>9600</translation></message>
<message><source>19200</source><translation>19200</translation></message>
<message><source>38400</source><translation>38400</translation></message>
<message><source>设备ID</source><translation>Device ID</translation></message>
<message><source>主机地址</source><translation>Master Address</translation></message>
<message><source>分机地址</source><translation>Slave Address</translation></message>
</context>
<context><name>LimitsSetupForm</name>
<message><source>越限设置</source><translation>Limits Setup</translation></message>
<message><source>新建越限设置</source><translation>New Limits Setup</translation></message>
<message><source>正在打开越限设置,请稍后......</source><translation>Is opening Limits Setup, please wait later ......</translation></message>
<message><source>新建总设置 | 越限设置</source><translation>New Setups | Limits Setup</translation></message>
<message><source>总设置 | 越限设置</source><translation>Setups | Limits Setup</translation></message>
<message><source>极限值设置</source><translation>Limits Setup</translation></message>
<message><source>越限组</source><translation>Limits Sets</translation></message>
<message><source>GB</source><translation>Chinese GB Series</translation></message>
<message><source>EN50160</source><translation>EN50160</translation></message>
<message><source>用户自定义组</source><translation>User Defined</translation></message>
<message><source>电压偏差</source><translation>Voltage Deviation</translation></message>
<message><source>100%概率上限 (%)</source><translation>1st Upper Limit(100%)</translation></message>
<message><source>100%概率下限 (%)</source><translation>1st Lower Limit(100%)</translation></message>
<message><source>第二概率 (%)</source><translation>2nd Probability</translation></message>
<message><source>第二概率上限 (%)</source><translation>2nd Upper Limit (%)</translation></message>
<message><source>第二概率下限 (%)</source><translation>2nd Lower Limit (%)</translation></message>
<message><source>频率</source><translation>Frequency Deviation</translation></message>
<message><source>100%概率上限 (Hz)</source><translation>1st Upper Limit (Hz)</translation></message>
<message><source>100%概率下限 (Hz)</source><translation>1st Lower Limit(Hz)</translation></message>
<message><source>第二概率上限 (Hz)</source><translation>2nd Upper Limit (Hz)</translation></message>
<message><source>第二概率下限 (Hz)</source><translation>2nd Lower Limit (Hz)</translation></message>
<message><source>不平衡</source><translation>Unbalance</translation></message>
<message><source>短时闪变</source><translation>Short Term Flicker</translation></message>
<message><source>100%概率上限</source><translation>1st Upper Limit(100%)</translation></message>
<message><source>第二概率上限</source><translation>2nd Upper Limit</translation></message>
<message><source>长时闪变</source><translation>Long Term Flicker</translation></message>
<message><source>电压谐波THD</source><translation>Total Harmonic Distortion</translation></message>
<message><source>相对值</source><translation>Reference</translation></message>
<message><source>基波值</source><translation>Fundamental Harmonic</translation></message>
<message><source>标称值</source><translation>Nomiral Value</translation></message>
<message><source>奇次谐波</source><translation>Odd Harmonics</translation></message>
<message><source>偶次谐波</source><translation>Even Harmonics</translation></message>
<message><source>骤升</source><translation>Swells</translation></message>
<message><source>基准电压</source><translation>Reference</translation></message>
<message><source>标称电压</source><translation>Nomiral Voltage</translation></message>
<message><source>滑动电压</source><translation>Sliding</translation></message>
<message><source>门限 (%)</source><translation>Threshold</translation></message>
<message><source>滞后 (%)</source><translation>Hysteresis (%)</translation></message>
<message><source>每周允许次数</source><translation>Allowed Events/Week</translation></message>
<message><source>骤降</source><translation>Dips</translation></message>
<message><source>中断</source><translation>Interruption</translation></message>
<message><source>浪涌</source><translation>Inrush</translation></message>
<message><source>基准电流 (A)</source><translation>Reference Current</translation></message>
<message><source>电能误差</source><translation>Meter Error</translation></message>
<message><source>有功误差 (%)</source><translation>Active Error (%)</translation></message>
<message><source>无功误差 (%)</source><translation>Reactive Error (%)</translation></message>
</context>
<context><name>MeasurementSetupForm</name>
<message><source>新建测量设置</source><translation>New Measurement Setup</translation></message>
<message><source>正在打开测量设置,请稍后......</source><translation>Is opening Measurement Setup, please wait later ......</translation></message>
<message><source>新建总设置 | 测量设置</source><translation>New Setups | Measurement Setup</translation></message>
<message><source>总设置 | 测量设置</source><translation>Setups | Measurement Setup</translation></message>
<message><source>测量设置</source><translation>Measurement Setup</translation></message>
<message><source>输入特性</source><translation>Input Setup</translation></message>
<message><source>接线方式</source><translation>Wiring</translation></message>
<message><source>三相四线Y型无中性线</source><translation>3φIT</translation></message>
<message><source>三相三线制-二原件法</source><translation>2-ELEMENT</translation></message>
<message><source>三相四线制</source><translation>3φW~E</translation></message>
<message><source>三相四线制-L2/B相无电压</source><translation>2 1/2-ELEMENT</translation></message>
<message><source>三相三线制</source><translation>3φDELTA</translation></message>
<message><source>三相三角形带中心抽头高压相脚</source><translation>3φHIGHLEG</translation></message>
<message><source>开口三角形带两个变压绕组</source><translation>3φOPENLEG</translation></message>
<message><source>单相带中性线</source><translation>1φ+NEUTRAL</translation></message>
<message><source>单相带两相电压,无中性线</source><translation>1φIT NO NEUTRAL</translation></message>
<message><source>分相</source><translation>1φSPLIT PHASE</translation></message>
<message><source>逆变器效率</source><translation>INVERTER EFFICIENCY</translation></message>
<message><source>标称电压</source><translation>Nomiral Voltage</translation></message>
<message><source>57.7 V</source><translation>57.7 V</translation></message>
<message><source>100 V</source><translation>100 V</translation></message>
<message><source>120 V</source><translation>120 V</translation></message>
<message><source>220 V</source><translation>220 V</translation></message>
<message><source>230 V</source><translation>230 V</translation></message>
<message><source>380 V</source><translation>380 V</translation></message>
<message><source>其它</source><translation>Other</translation></message>
<message><source>标称电流 (A)</source><translation>Nominal Current (A)</translation></message>
<message><source>PT变比</source><translation>PT Ratio</translation></message>
<message><source>CT变比</source><translation>CT Ratio</translation></message>
<message><source>电压量程</source><translation>Voltage range</translation></message>
<message><source>电流量程</source><translation>Current range</translation></message>
<message><source>标称频率</source><translation>Nominal Frequency</translation></message>
<message><source>50Hz</source><translation>50Hz</translation></message>
<message><source>60Hz</source><translation>60Hz</translation></message>
<message><source>电流输入</source><translation>Current Input Range</translation></message>
<message><source>标准输入</source><translation>Standard Input</translation></message>
<message><source>5A钳</source><translation>5A Clamp</translation></message>
<message><source>500A钳</source><translation>500A Clamp</translation></message>
<message><source>3000A钳</source><translation>3000A Clamp</translation></message>
<message><source>中性线电流</source><translation>Neutral Current</translation></message>
<message><source>1A钳</source><translation>1A Clamp</translation></message>
<message><source>相序</source><translation>Phase Sequence</translation></message>
<message><source>正序</source><translation>Positive</translation></message>
<message><source>反序</source><translation>Negative</translation></message>
<message><source>采样通道选择</source><translation>Sampling Channel</translation></message>
<message><source>Ua</source><translation>Ua</translation></message>
<message><source>Ub</source><translation>Ub</translation></message>
<message><source>Uc</source><translation>Uc</translation></message>
<message><source>Ia</source><translation>Ia</translation></message>
<message><source>Ib</source><translation>Ib</translation></message>
<message><source>Ic</source><translation>Ic</translation></message>
<message><source>测量对象</source><translation>Facility under Measurement</translation></message>
<message><source>监测位置 </source><translation>Monitoring position</translation></message>
<message><source>监测线路</source><translation>Monitor the line</translation></message>
<message><source>工况</source><translation>Condition</translation></message>
<message><source>测试单位</source><translation>Test unit</translation></message>
<message><source>脉冲设置</source><translation>Energy Pulse Output</translation></message>
<message><source>脉冲输出通道1</source><translation>PulseChannel 1</translation></message>
<message><source>总有功</source><translation>Total Real Power</translation></message>
<message><source>正向总有功</source><translation>Total Positive Real Power</translation></message>
<message><source>反向总有功</source><translation>Total Negative Real Power</translation></message>
<message><source>基波总有功</source><translation>Total Fundamental Real Power</translation></message>
<message><source>谐波总有功</source><translation>Total Harmonic Real Power</translation></message>
<message><source>脉冲输出通道2</source><translation>Pulse Channel 2</translation></message>
<message><source>总无功</source><translation>Total Reactive Power</translation></message>
<message><source>正向总无功</source><translation>Total Positive Reactive Power</translation></message>
<message><source>反向总无功</source><translation>Total Negative Reactive Power</translation></message>
<message><source>基波总无功</source><translation>Total Fundamental Reactive Power</translation></message>
<message><source>谐波总无功</source><translation>Total Harmonic Reactive Power</translation></message>
<message><source>计算方式</source><translation>Compute Mode</translation></message>
<message><source>计算周期</source><translation>Compute Cycles</translation></message>
<message><source>10</source><translation>10</translation></message>
<message><source>150</source><translation>150</translation></message>
<message><source>频率计算周期</source><translation>Frequency Compute Cycles</translation></message>
<message><source>1S</source><translation>1S</translation></message>
<message><source>3S</source><translation>3S</translation></message>
<message><source>10S</source><translation>10S</translation></message>
<message><source>电压计算周期</source><translation>Voltage Compute Cycles</translation></message>
<message><source>1Min</source><translation>1Min</translation></message>
<message><source>10Min</source><translation>10Min</translation></message>
<message><source>数字表设置</source><translation>Digital device setting</translation></message>
<message><source>协议类型</source><translation>protocol type</translation></message>
<message><source>9-2LE</source><translation>9-2LE</translation></message>
<message><source>9-1</source><translation>9-1</translation></message>
<message><source>过滤功能</source><translation>Filtering function</translation></message>
<message><source>关</source><translation>Disabled</translation></message>
<message><source>开</source><translation>enable</translation></message>
<message><source>采样点数</source><translation>Number of sampling points</translation></message>
<message><source>80</source><translation>80</translation></message>
<message><source>256</source><translation>256</translation></message>
<message><source>ASDU数</source><translation>ASDU amount</translation></message>
<message><source>APPID</source><translation>APPID</translation></message>
<message><source>SVID</source><translation>SVID</translation></message>
<message><source>本表MAC地址</source><translation>Device MAC address</translation></message>
<message><source>自动获取合并单元MAC地址</source><translation>Automatically obtain the merge unit MAC address</translation></message>
<message><source>合并单元MAC地址1</source><translation>Merge unit MAC address 1</translation></message>
<message><source>合并单元MAC地址2</source><translation>Merge unit MAC address 2</translation></message>
<message><source>合并单元MAC地址3</source><translation>Merge unit MAC address 3</translation></message>
<message><source>合并单元MAC地址4</source><translation>Merge unit MAC address 4</translation></message>
<message><source>合并单元MAC地址5</source><translation>Merge unit MAC address 5</translation></message>
<message><source>合并单元MAC地址6</source><translation>Merge unit MAC address 6</translation></message>
<message><source>IA MAC</source><translation>IA MAC</translation></message>
<message><source>MAC1</source><translation>MAC1</translation></message>
<message><source>MAC2</source><translation>MAC2</translation></message>
<message><source>MAC3</source><translation>MAC3</translation></message>
<message><source>MAC4</source><translation>MAC4</translation></message>
<message><source>MAC5</source><translation>MAC5</translation></message>
<message><source>MAC6</source><translation>MAC6</translation></message>
<message><source>IA 通道</source><translation>IA Channel</translation></message>
<message><source>IB MAC</source><translation>IB MAC</translation></message>
<message><source>IB 通道</source><translation>IB Channel</translation></message>
<message><source>IC MAC</source><translation>IC MAC</translation></message>
<message><source>IC 通道</source><translation>IC Channel</translation></message>
<message><source>IN MAC</source><translation>IN MAC</translation></message>
<message><source>IN 通道</source><translation>IN Channel</translation></message>
<message><source>UA MAC</source><translation>UA MAC</translation></message>
<message><source>UA 通道</source><translation>UA Channel</translation></message>
<message><source>UB MAC</source><translation>UB MAC</translation></message>
<message><source>UB 通道</source><translation>UB Channel</translation></message>
<message><source>UC MAC</source><translation>UC MAC</translation></message>
<message><source>UC 通道</source><translation>UC Channel</translation></message>
<message><source>UN MAC</source><translation>UN MAC</translation></message>
<message><source>UN 通道</source><translation>UN Channel</translation></message>
<message><source>同步信号</source><translation>Synchronization signal</translation></message>
<message><source>输入PPS</source><translation>Input PPS</translation></message>
<message><source>输出PPS</source><translation>Output PPS</translation></message>
<message><source>输入IRIG_B</source><translation>Input IRIG_B</translation></message>
<message><source>输出IRIG_B</source><translation>Output IRIG_B</translation></message>
<message><source>过电压电流保护设置</source><translation>Over-voltage current protection setting</translation></message>
<message><source>过电压保护开关</source><translation>Over voltage protection switch</translation></message>
<message><source>过电压保护值</source><translation>Over voltage protection value</translation></message>
<message><source>过电压保护延迟时间</source><translation>Over voltage protection delay time</translation></message>
<message><source>过电流保护开关</source><translation>Overcurrent protection switch</translation></message>
<message><source>过电流保护值</source><translation>Overcurrent protection value</translation></message>
<message><source>过电流保护延迟时间</source><translation>Overcurrent protection delay time</translation></message>
<message><source>电能参数</source><translation>Power Parameter</translation></message>
<message><source>资产编号</source><translation>Asset Number</translation></message>
<message><source>脉冲输入通道1</source><translation>Pulse Input Channel 1</translation></message>
<message><source>有功</source><translation>Active Power</translation></message>
<message><source>无功</source><translation>Reactive Power</translation></message>
<message><source>脉冲输入通道2</source><translation>Pulse Input Channel 2</translation></message>
<message><source>脉冲输入分频1</source><translation>Input pulse frequency division 1</translation></message>
<message><source>1/1</source><translation>1/1</translation></message>
<message><source>1/10</source><translation>1/10</translation></message>
<message><source>1/100</source><translation>1/100</translation></message>
<message><source>1/1000</source><translation>1/1000</translation></message>
<message><source>1/10000</source><translation>1/10000</translation></message>
<message><source>脉冲输入分频2</source><translation>Input pulse frequency division 2</translation></message>
<message><source>被测常数1</source><translation>Constant of measured 1</translation></message>
<message><source>被测常数2</source><translation>Constant of measured 2</translation></message>
<message><source>圈数1</source><translation>number of turns 1</translation></message>
<message><source>圈数2</source><translation>number of turns 2</translation></message>
<message><source>CT变比一次侧电流输入</source><translation>CT Ratio Primary Input Current</translation></message>
<message><source>CT变比二次侧电流输入</source><translation>CT Ratio Secondary Input Current</translation></message>
<message><source>CT二次负荷额定电流</source><translation>CT Load Norminal Current</translation></message>
<message><source>1A</source><translation>1A</translation></message>
<message><source>5A</source><translation>5A</translation></message>
<message><source>PT二次负荷额定电压</source><translation>PT load nominal voltage</translation></message>
<message><source>平均功率因数</source><translation>Average power factor</translation></message>
<message><source>测量时间</source><translation>Measuring Time</translation></message>
<message><source>6S</source><translation>6S</translation></message>
<message><source>9S</source><translation>9S</translation></message>
<message><source>通信方式</source><translation>Communication Mode</translation></message>
<message><source>有线</source><translation>Wired</translation></message>
<message><source>无线</source><translation>Wireless</translation></message>
<message><source>主分机</source><translation>Master &amp; Slave</translation></message>
<message><source>主机</source><translation>Master</translation></message>
<message><source>分机</source><translation>Slave</translation></message>
</context>
<context><name>RecordingSetupForm</name>
<message><source>记录设置</source><translation>Recording Setup</translation></message>
<message><source>新建记录设置</source><translation>New Recording Setup</translation></message>
<message><source>正在打开记录设置,请稍后......</source><translation>Is opening Recording Setup, please wait later ......</translation></message>
<message><source>新建总设置 | 记录设置</source><translation>New Setups | Recording Setup</translation></message>
<message><source>总设置 | 记录设置</source><translation>Setups | Recording Setup</translation></message>
<message><source>暂态触发记录</source><translation>Disturbance Trigger Waveform Recording</translation></message>
<message><source>故障前录波周期 (2-10)</source><translation>Pre-trigger Rec. Cycles (2-10)</translation></message>
<message><source>故障后录波周期 (20-250)</source><translation>Post-trigger Rec. Cycles (20-250)</translation></message>
<message><source>相电压突变录波</source><translation>Volt. Sudden-Change Trigger</translation></message>
<message><source>是</source><translation>YES</translation></message>
<message><source>否</source><translation>NO</translation></message>
<message><source>电压突变量 (%)</source><translation>Volt. Sudden-Change Threshold (%)</translation></message>
<message><source>电流突变录波</source><translation>Amp. Sudden-Change Trigger</translation></message>
<message><source>电流突变量 (%)</source><translation>Amp. Sudden-Change Threshold (%)</translation></message>
<message><source>电压负序越限录波</source><translation>Negative Sequence Volt. Trigger</translation></message>
<message><source>电压负序越限值 (%)</source><translation>Negative Sequence Volt. Threshold (%)</translation></message>
<message><source>电压零序越限录波</source><translation>Zero Sequence Volt. Trigger</translation></message>
<message><source>电压零序越限值 (%)</source><translation>Zero Sequence Volt. Threshold (%)</translation></message>
<message><source>电压总谐波畸变率越限录波</source><translation>Volt. THD Trigger</translation></message>
<message><source>电压总谐波畸变率越限值 (%)</source><translation>Volt.THD Threshold (%)</translation></message>
<message><source>电流总谐波畸变率越限录波</source><translation>Amp. THD Trigger</translation></message>
<message><source>电流总谐波畸变率越限值 (%)</source><translation>Amp. THD Threshold (%)</translation></message>
<message><source>频率上偏差录波</source><translation>Freq. Upper Deviation Trigger</translation></message>
<message><source>频率上限值 (Hz)</source><translation>Freq. Upper Threshold</translation></message>
<message><source>频率下偏差录波</source><translation>Freq. Lower Deviation Trigger</translation></message>
<message><source>频率下限值 (Hz)</source><translation>Freq. Lower Threshold</translation></message>
<message><source>长时稳态记录</source><translation>Steady State Logging</translation></message>
<message><source>记录时间间隔</source><translation>Logging Interval</translation></message>
<message><source>0.2s</source><translation>0.2s</translation></message>
<message><source>1s</source><translation>1s</translation></message>
<message><source>3s</source><translation>3s</translation></message>
<message><source>1min</source><translation>1min</translation></message>
<message><source>10min</source><translation>10min</translation></message>
<message><source>瞬变记录</source><translation>Transient Recording</translation></message>
<message><source>瞬变电压极限 (V)</source><translation>Transient Volt. Limit</translation></message>
</context>
<context><name>SelectSetupDialog</name>
<message><source>设置选择</source><translation>Setup</translation></message>
<message><source>文件名</source><translation>File Name</translation></message>
<message><source>类型</source><translation>Type</translation></message>
<message><source>修改日期</source><translation>Modify Date</translation></message>
<message><source>大小(KB)</source><translation>Size(KB)</translation></message>
<message><source>备注</source><translation>Comment</translation></message>
</context>
<context><name>SetupForm</name>
<message><source>提示</source><translation>Note</translation></message>
<message><source>设置文件不存在: %1</source><translation>The settings file does not exist: %1</translation></message>
<message><source>设置文件长度为 %1 字节(应为 %2 字节)</source><translation>the settings file is %1 bytes long (%2 expected)</translation></message>
<message><source>读取设置文件失败: %1</source><translation>Could not read the settings file: %1</translation></message>
<message><source>请输入有效的值: %1</source><translation>Please enter a valid value: %1</translation></message>
</context>
<context><name>TaskForm</name>
<message><source>新建任务</source><translation>New Task</translation></message>
<message><source>正在打开新建任务窗口,请稍后......</source><translation>Is opening new task, please wait later ......</translation></message>
<message><source>正在打开任务窗口,请稍后......</source><translation>Is opening task, please wait later ......</translation></message>
<message><source>提示</source><translation>Note</translation></message>
<message><source>无法读取任务文件: %1</source><translation>Cannot read the task file: %1</translation></message>
<message><source>任务文件长度为 %1 字节(应为 %2 字节)</source><translation>the task file is %1 bytes long (%2 expected)</translation></message>
<message><source>未完成</source><translation>Undone</translation></message>
<message><source>已完成</source><translation>Done</translation></message>
<message><source>任务</source><translation>Task</translation></message>
<message><source>任务名称</source><translation>Task Name</translation></message>
<message><source>任务来源</source><translation>Task Source</translation></message>
<message><source>设备</source><translation>Instrument</translation></message>
<message><source>PC机</source><translation>PC</translation></message>
<message><source>任务ID</source><translation>Task ID</translation></message>
<message><source>任务状态</source><translation>Task States</translation></message>
<message><source>计划日期</source><translation>Planning Date</translation></message>
<message><source>yyyy-MM-dd</source><translation>yyyy-MM-dd</translation></message>
<message><source>任务备注</source><translation>Task Comment</translation></message>
<message><source>设置文件</source><translation>Setups</translation></message>
<message><source>时间间隔</source><translation>Interval</translation></message>
<message><source>0.2s</source><translation>0.2s</translation></message>
<message><source>1s</source><translation>1s</translation></message>
<message><source>3s</source><translation>3s</translation></message>
<message><source>1min</source><translation>1min</translation></message>
<message><source>10min</source><translation>10min</translation></message>
<message><source>记录时长</source><translation>Duration</translation></message>
<message><source>1小时</source><translation>1Hours</translation></message>
<message><source>2小时</source><translation>2Hours</translation></message>
<message><source>4小时</source><translation>4Hours</translation></message>
<message><source>8小时</source><translation>8Hours</translation></message>
<message><source>16小时</source><translation>16Hours</translation></message>
<message><source>24小时</source><translation>24Hours</translation></message>
<message><source>2天</source><translation>2Day</translation></message>
<message><source>7天</source><translation>7Day</translation></message>
<message><source>30天</source><translation>30Day</translation></message>
<message><source>3个月</source><translation>3Months</translation></message>
<message><source>6个月</source><translation>6Months</translation></message>
<message><source>12个月</source><translation>12Months</translation></message>
<message><source>本仪器用户</source><translation>Instrument Owner</translation></message>
<message><source>电压电流频率</source><translation>Volt Ampere Frequency</translation></message>
<message><source>骤升和骤降</source><translation>Dips &amp;&amp; Swells</translation></message>
<message><source>谐波</source><translation>Harmonics</translation></message>
<message><source>间谐波</source><translation>Interharmonics</translation></message>
<message><source>功率和电能</source><translation>Power &amp;&amp; Energy</translation></message>
<message><source>不平衡</source><translation>Unbalance</translation></message>
<message><source>浪涌电流</source><translation>Inrush</translation></message>
<message><source>闪变</source><translation>Flicker</translation></message>
<message><source>电能质量</source><translation>Power Quality</translation></message>
<message><source>瞬变</source><translation>Transients</translation></message>
<message><source>触发录波</source><translation>Trigger</translation></message>
<message><source>自动录波</source><translation>Wave</translation></message>
<message><source>电能损耗计算</source><translation>Energy Loss Calculation</translation></message>
<message><source>逆变器效率</source><translation>INVERTER EFFICIENCY</translation></message>
<message><source>电机效率</source><translation>Motor Efficiency</translation></message>
</context>
</TS>
