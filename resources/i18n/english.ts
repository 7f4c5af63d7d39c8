<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abort</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Retry</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Restore Defaults</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignore</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>N&amp;o to All</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Save All</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Yes to &amp;All</translation>
    </message>
</context>
<context>
    <name>QDialogButtonBox</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>AboutDialog</name>
    <message>
        <source>关于</source>
        <translation>About</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;本软件是便携式电能质量分析仪的配套管理分析程序,用于查看、分析和整理分析仪记录的测量数据。本程序的版权归其作者所有,保留所有权利。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;This program is the companion management and analysis software of a portable power quality analyzer: it shows, analyses and organises the measurements the analyzer records. Copyright of this program belongs to its authors; all rights reserved.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>警告:未经许可,擅自复制或分发本程序或其中任何部分,将承担相应的法律责任。</source>
        <translation>Warning: copying or distributing this program, or any part of it, without permission may result in legal liability.</translation>
    </message>
</context>
<context>
    <name>BackgroundWork</name>
    <message>
        <source>提示</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>后台任务仍在进行,是否取消并关闭?</source>
        <translation>Work is still running. Cancel it and close?</translation>
    </message>
</context>
<context>
    <name>DataAnalysisTabWidget</name>
    <message>
        <source>数据分析</source>
        <translation>data analysis</translation>
    </message>
    <message>
        <source>摘要</source>
        <translation>Summary</translation>
    </message>
    <message>
        <source>数据表</source>
        <translation>data sheet</translation>
    </message>
    <message>
        <source>电压,电流,频率</source>
        <translation>Voltage, current, frequency</translation>
    </message>
    <message>
        <source>统计数据</source>
        <translation>Statistical data</translation>
    </message>
    <message>
        <source>谐波</source>
        <translation>Harmonics</translation>
    </message>
    <message>
        <source>不平衡</source>
        <translation>Unbalance</translation>
    </message>
    <message>
        <source>功率</source>
        <translation>Power</translation>
    </message>
    <message>
        <source>瞬变</source>
        <translation>Transients</translation>
    </message>
    <message>
        <source>闪变</source>
        <translation>Flicker</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>设备文件地址</source>
        <translation>Analizer File Path</translation>
    </message>
    <message>
        <source>上位机文件地址</source>
        <translation>PC File Path</translation>
    </message>
    <message>
        <source>限定文件时间范围</source>
        <translation>Time Span</translation>
    </message>
    <message>
        <source>起始时间</source>
        <translation>Starting Time</translation>
    </message>
    <message>
        <source>截止时间</source>
        <translation>End Time</translation>
    </message>
</context>
<context>
    <name>GenerateReport</name>
    <message>
        <source>生成报告</source>
        <translation>Generate Report</translation>
    </message>
    <message>
        <source>用户名称</source>
        <translation>User Name</translation>
    </message>
    <message>
        <source>报告时间</source>
        <translation>Report Time</translation>
    </message>
    <message>
        <source>至</source>
        <translation>to</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>文件库中有一次未完成的写入无法完成,暂时不能写入此文件库。</source>
        <translation>An unfinished write in the store cannot be completed; the store cannot be written for now.</translation>
    </message>
    <message>
        <source>文件库的 %1 经由链接或指向本程序不写的文件,未执行;在删除此文件之前,本程序不写入此文件库。</source>
        <translation>The store's file %1 goes through a link or names files this program does not write: nothing of it was done, and this program does not write the store until that file is removed.</translation>
    </message>
    <message>
        <source>文件库的 %1 有 %2 字节,远超本程序所写的(至多 %3 字节),未读取;在删除此文件之前,本程序不写入此文件库。</source>
        <translation>The store's file %1 is %2 bytes, far beyond what this program writes (at most %3 bytes): it was not read, and this program does not write the store until that file is removed.</translation>
    </message>
    <message>
        <source>此文件库所在的文件系统不提供文件锁:本程序不加锁写入此文件库,不能防止另一个程序同时写入。</source>
        <translation>The store's file system gives no file locks: this program writes the store without a lock and cannot keep another program from writing it at the same time.</translation>
    </message>
    <message>
        <source>打开时未检查文件库:%1。</source>
        <translation>The store was not checked on opening: %1.</translation>
    </message>
    <message>
        <source>文件库的索引不一致:已按主索引修复 %1 个条目。</source>
        <translation>The store's lists disagreed: %1 entries were mended from the master list.</translation>
    </message>
    <message>
        <source>文件库的索引不一致,无法修复。</source>
        <translation>The store's lists disagree and could not be mended.</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Open File</translation>
    </message>
    <message>
        <source>打开工作目录</source>
        <translation>Open the working directory</translation>
    </message>
    <message>
        <source>下载</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>上载</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>文件管理(全部)</source>
        <translation>File Management(All)</translation>
    </message>
    <message>
        <source>文件管理(分类)</source>
        <translation>File Management(Classification)</translation>
    </message>
    <message>
        <source>分析数据</source>
        <translation>Data Analysis</translation>
    </message>
    <message>
        <source>电能质量报告</source>
        <translation>Power Quality Report</translation>
    </message>
    <message>
        <source>仪器设置</source>
        <translation>Instrument Setup</translation>
    </message>
    <message>
        <source>测量设置</source>
        <translation>Measurement Setup</translation>
    </message>
    <message>
        <source>越限设置</source>
        <translation>Limits Setup</translation>
    </message>
    <message>
        <source>记录设置</source>
        <translation>Recording Setup</translation>
    </message>
    <message>
        <source>总设置</source>
        <translation>Setups</translation>
    </message>
    <message>
        <source>任务</source>
        <translation>Task</translation>
    </message>
    <message>
        <source>查看事件</source>
        <translation>View Events</translation>
    </message>
    <message>
        <source>查看设置</source>
        <translation>View Setups</translation>
    </message>
    <message>
        <source>时间范围</source>
        <translation>Time Span</translation>
    </message>
    <message>
        <source>显示选择</source>
        <translation>Display Option</translation>
    </message>
    <message>
        <source>趋势图</source>
        <translation>Trends</translation>
    </message>
    <message>
        <source>相量图</source>
        <translation>Phase Graph</translation>
    </message>
    <message>
        <source>列表查看</source>
        <translation>List View</translation>
    </message>
    <message>
        <source>新窗口</source>
        <translation>New Window</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>上一页</source>
        <translation>Page Up</translation>
    </message>
    <message>
        <source>下一页</source>
        <translation>Page Down</translation>
    </message>
    <message>
        <source>最后一页</source>
        <translation>Last Page</translation>
    </message>
    <message>
        <source>第一页</source>
        <translation>First Page</translation>
    </message>
    <message>
        <source>鼠标选择</source>
        <translation>Mouse</translation>
    </message>
    <message>
        <source>拖拽</source>
        <translation>Drag &amp;&amp; Drop</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Zoom In</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Zoom Out</translation>
    </message>
    <message>
        <source>局部放大</source>
        <translation>Local Zoom In</translation>
    </message>
    <message>
        <source>还原</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>添加标记</source>
        <translation>Add Mark</translation>
    </message>
    <message>
        <source>移除标记</source>
        <translation>Remove Mark</translation>
    </message>
    <message>
        <source>转到下一个标记</source>
        <translation>Next Mark</translation>
    </message>
    <message>
        <source>平铺</source>
        <translation>Tile</translation>
    </message>
    <message>
        <source>Shift+T</source>
        <translation>Shift+T</translation>
    </message>
    <message>
        <source>层叠</source>
        <translation>Cascade</translation>
    </message>
    <message>
        <source>Shift+C</source>
        <translation>Shift+C</translation>
    </message>
    <message>
        <source>下一个</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Ctrl+Tab</source>
        <translation>Ctrl+Tab</translation>
    </message>
    <message>
        <source>上一个</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>Ctrl+Shift+Backtab</source>
        <translation>Ctrl+Shift+Backtab</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>F4</source>
        <translation>F4</translation>
    </message>
    <message>
        <source>关闭 所有</source>
        <translation>Close All</translation>
    </message>
    <message>
        <source>Shift+F4</source>
        <translation>Shift+F4</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>About</translation>
    </message>
    <message>
        <source>添加为图文报告元素</source>
        <translation>Added as a graphic report element</translation>
    </message>
    <message>
        <source>创建图文报告</source>
        <translation>Create a graphic report</translation>
    </message>
    <message>
        <source>文本文件</source>
        <translation>Text File</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>Chinese</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>当前页数据另存为Excel</source>
        <translation>Save the current page data as Excel</translation>
    </message>
    <message>
        <source>导入并分析模拟数据</source>
        <translation>Import and analyze simulation data</translation>
    </message>
    <message>
        <source>导入并分析数字数据</source>
        <translation>Import and analyze digital data</translation>
    </message>
    <message>
        <source>当前文件全部页数据另存为Excel</source>
        <translation>Save all page data as Excel</translation>
    </message>
    <message>
        <source>绘制所有时间段的数据到趋势图 </source>
        <translation>Draw the data for all time periods to the trend graph</translation>
    </message>
    <message>
        <source>趋势图中绘制所有时间段的数据</source>
        <translation>Draw the data for all time periods to the trend graph</translation>
    </message>
    <message>
        <source>文件(F)</source>
        <translation>File(F)</translation>
    </message>
    <message>
        <source>新建</source>
        <translation>New</translation>
    </message>
    <message>
        <source>语言选择</source>
        <translation>Language Selection</translation>
    </message>
    <message>
        <source>选项(O)</source>
        <translation>Options(O)</translation>
    </message>
    <message>
        <source>窗口(W)</source>
        <translation>Window(W)</translation>
    </message>
    <message>
        <source>帮助(H)</source>
        <translation>Help(H)</translation>
    </message>
    <message>
        <source>工具(T)</source>
        <translation>tools(T)</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>toolBar</translation>
    </message>
    <message>
        <source>toolBar_2</source>
        <translation>toolBar_2</translation>
    </message>
    <message>
        <source>电能质量分析仪</source>
        <translation>Power Quality Analyzer</translation>
    </message>
    <message>
        <source>Ostrevia 电能质量分析仪</source>
        <translation>Power Quality Analyzer</translation>
    </message>
    <message>
        <source>三相四线Y型无中性线</source>
        <translation>3φIT</translation>
    </message>
    <message>
        <source>三相三线制-二原件法</source>
        <translation>2-ELEMENT</translation>
    </message>
    <message>
        <source>三相四线制</source>
        <translation>3φW~E</translation>
    </message>
    <message>
        <source>三相四线制-L2/B相无电压</source>
        <translation>2 1/2-ELEMENT</translation>
    </message>
    <message>
        <source>三相三线制</source>
        <translation>3φDELTA</translation>
    </message>
    <message>
        <source>三相三角形带中心抽头高压相脚</source>
        <translation>3φHIGHLEG</translation>
    </message>
    <message>
        <source>开口三角形带两个变压绕组</source>
        <translation>3φOPENLEG</translation>
    </message>
    <message>
        <source>单相带中性线</source>
        <translation>1φ+NEUTRAL</translation>
    </message>
    <message>
        <source>单相带两相电压,无中性线</source>
        <translation>1φIT NO NEUTRAL</translation>
    </message>
    <message>
        <source>分相</source>
        <translation>1φSPLIT PHASE</translation>
    </message>
    <message>
        <source>逆变器效率</source>
        <translation>INVERTER EFFICIENCY</translation>
    </message>
    <message>
        <source>提示:</source>
        <translation>Note:</translation>
    </message>
    <message>
        <source>子窗口过多,无法进行平铺。</source>
        <translation>Sub-window too much, can not be tiled.</translation>
    </message>
    <message>
        <source>提示!</source>
        <translation>Note!</translation>
    </message>
    <message>
        <source>总设置 | 仪器设置</source>
        <translation>Setups | Instrument Setup</translation>
    </message>
    <message>
        <source>总设置 | 测量设置</source>
        <translation>Setups | Measurement Setup</translation>
    </message>
    <message>
        <source>总设置 | 越限设置</source>
        <translation>Setups | Limits Setup</translation>
    </message>
    <message>
        <source>总设置 | 记录设置</source>
        <translation>Setups | Recording Setup</translation>
    </message>
    <message>
        <source>电参量 数据列表</source>
        <translation>List of electrical parameters</translation>
    </message>
    <message>
        <source>电参量 趋势图</source>
        <translation>Electrical parameter trend graph</translation>
    </message>
    <message>
        <source>电参量 数据列表2</source>
        <translation>List of electrical parameters 2</translation>
    </message>
    <message>
        <source>骤升骤降 | 数据列表</source>
        <translation>Dips &amp; Swells | Data List</translation>
    </message>
    <message>
        <source>骤升骤降 | 趋势图</source>
        <translation>Dips &amp; Swells | Trends</translation>
    </message>
    <message>
        <source>骤升骤降 | 数据列表2</source>
        <translation>Dips &amp; Swells | Data List2</translation>
    </message>
    <message>
        <source>谐波 | 数据列表</source>
        <translation>Harmonics | Data List</translation>
    </message>
    <message>
        <source>谐波 | 趋势图</source>
        <translation>Harmonics | Trends</translation>
    </message>
    <message>
        <source>谐波 | 柱状图</source>
        <translation>Harmonics | Bar Graph</translation>
    </message>
    <message>
        <source>间谐波 | 数据列表</source>
        <translation>Interharmonics | Data List</translation>
    </message>
    <message>
        <source>间谐波 | 趋势图</source>
        <translation>Interharmonics | Trends</translation>
    </message>
    <message>
        <source>间谐波 | 柱状图</source>
        <translation>Interharmonics | Bar Graph</translation>
    </message>
    <message>
        <source>功率能量 | 数据列表</source>
        <translation>Power &amp; Energy | Data List</translation>
    </message>
    <message>
        <source>功率能量 | 趋势图</source>
        <translation>Power &amp; Energy | Trends</translation>
    </message>
    <message>
        <source>不平衡 | 数据列表</source>
        <translation>Unbalance | Data List</translation>
    </message>
    <message>
        <source>不平衡 | 趋势图</source>
        <translation>Unbalance | Trends</translation>
    </message>
    <message>
        <source>闪变 | 数据列表</source>
        <translation>Flicker | Data List</translation>
    </message>
    <message>
        <source>闪变 | 趋势图</source>
        <translation>Flicker | Trends</translation>
    </message>
    <message>
        <source>浪涌 | 数据列表</source>
        <translation>Inrush | Data List</translation>
    </message>
    <message>
        <source>浪涌 | 趋势图</source>
        <translation>Inrush | Trends</translation>
    </message>
    <message>
        <source>浪涌 | 数据列表2</source>
        <translation>Inrush | Data List2</translation>
    </message>
    <message>
        <source>瞬变 | 数据列表</source>
        <translation>Transients | Data List</translation>
    </message>
    <message>
        <source>瞬变 | 趋势图</source>
        <translation>Transients | Trends</translation>
    </message>
    <message>
        <source>瞬变 | 数据列表2</source>
        <translation>Transients | Data List2</translation>
    </message>
    <message>
        <source>电能质量频率数据列表</source>
        <translation>Power Quality Frequency Data List</translation>
    </message>
    <message>
        <source>电能质量频率趋势图</source>
        <translation>Power Quality | Frequency | Trend</translation>
    </message>
    <message>
        <source>电能质量趋势图</source>
        <translation>Power Quality Trends</translation>
    </message>
    <message>
        <source>电能质量数据列表</source>
        <translation>Power Quality Data List</translation>
    </message>
    <message>
        <source>电能质量概览</source>
        <translation>Power Quality Summary</translation>
    </message>
    <message>
        <source>电能质量 | 闪变 | 数据列表</source>
        <translation>Power Quality | Flicker | Data List</translation>
    </message>
    <message>
        <source>电能质量 | 闪变 | 趋势图</source>
        <translation>Power Quality | Flicker | Trend</translation>
    </message>
    <message>
        <source>触发记录 | 数据列表</source>
        <translation>Trigger | Data List</translation>
    </message>
    <message>
        <source>触发记录 | 趋势图</source>
        <translation>Trigger | Trend</translation>
    </message>
    <message>
        <source>波形 | 趋势图</source>
        <translation>Wave | Trends</translation>
    </message>
    <message>
        <source>波形 | 数据列表</source>
        <translation>Wave | Data List</translation>
    </message>
    <message>
        <source>波形 | 数据列表2</source>
        <translation>Wave | Data List2</translation>
    </message>
    <message>
        <source>波形 | 波形图</source>
        <translation>Wave | Wave Graph</translation>
    </message>
    <message>
        <source>设备截屏</source>
        <translation>Screen Shot</translation>
    </message>
    <message>
        <source>事件列表</source>
        <translation>Events List</translation>
    </message>
    <message>
        <source>CT变比 | 数据列表</source>
        <translation>CT ratio | data list</translation>
    </message>
    <message>
        <source>上位机下载文件到设备</source>
        <translation>Download files from PC to the Analyzer</translation>
    </message>
    <message>
        <source>设备向上位机上载文件</source>
        <translation>Upload files from the Analyzer to PC</translation>
    </message>
    <message>
        <source>文件管理(分类) | </source>
        <translation>File Management(Classification) |</translation>
    </message>
    <message>
        <source>新建仪器设置</source>
        <translation>New Instrument Setup</translation>
    </message>
    <message>
        <source>新建测量设置</source>
        <translation>New Measurement Setup</translation>
    </message>
    <message>
        <source>新建越限设置</source>
        <translation>New Limits Setup</translation>
    </message>
    <message>
        <source>新建记录设置</source>
        <translation>New Recording Setup</translation>
    </message>
    <message>
        <source>新建总设置 | 仪器设置</source>
        <translation>New Setups | Instrument Setup</translation>
    </message>
    <message>
        <source>新建总设置 | 测量设置</source>
        <translation>New Setups | Measurement Setup</translation>
    </message>
    <message>
        <source>新建总设置 | 越限设置</source>
        <translation>New Setups | Limits Setup</translation>
    </message>
    <message>
        <source>新建总设置 | 记录设置</source>
        <translation>New Setups | Recording Setup</translation>
    </message>
    <message>
        <source>新建任务</source>
        <translation>New Task</translation>
    </message>
    <message>
        <source>查看设置 | 仪器设置</source>
        <translation>View Setups | Instrument Setup</translation>
    </message>
    <message>
        <source>查看设置 | 测量设置</source>
        <translation>View Setups | Measurement Setup</translation>
    </message>
    <message>
        <source>查看设置 | 越限设置</source>
        <translation>View Setups | Limits Setup</translation>
    </message>
    <message>
        <source>查看设置 | 记录设置</source>
        <translation>View Setups | Recording Setup</translation>
    </message>
    <message>
        <source>截图文件管理</source>
        <translation>Screenshots File Management</translation>
    </message>
    <message>
        <source>新建文本文件</source>
        <translation>New Text File</translation>
    </message>
</context>
<context>
    <name>MeasurementView</name>
    <message>
        <source>接线方式: </source>
        <translation>Wiring:</translation>
    </message>
    <message>
        <source>正在绘制所有数据...</source>
        <translation>Drawing all data...</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>已将前 %1 条记录绘制到趋势图中(文件共 %2 条)</source>
        <translation>The first %1 records have been drawn into the trend chart (the file holds %2)</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>设置部分(.SET)缺失</source>
        <translation>the settings part (.SET) is missing</translation>
    </message>
    <message>
        <source>设置部分(.SET)长度为 %1 字节(应为 %2 字节)</source>
        <translation>the settings part (.SET) is %1 bytes long (%2 expected)</translation>
    </message>
    <message>
        <source>设置部分(.SET)的接线方式 %1 无效</source>
        <translation>the settings part (.SET) names no known wiring (%1)</translation>
    </message>
    <message>
        <source>数据部分 .%1 只能读取 %2 条记录(共 %3 条)</source>
        <translation>data part .%1: %2 of %3 records can be read</translation>
    </message>
    <message>
        <source>数据部分 .%1 只能读取 %2 条记录, 最后一条记录不完整</source>
        <translation>data part .%1: %2 records can be read, its last record is cut</translation>
    </message>
    <message>
        <source>数据部分 .%1 读取的 %2 条记录中有 %3 条没有有效时间</source>
        <translation>data part .%1: %3 of the %2 records read have no valid time</translation>
    </message>
    <message>
        <source>没有绘制任何记录(读取的 %1 条记录都没有有效时间)</source>
        <translation>No record has been drawn (none of the %1 records read has a valid time)</translation>
    </message>
    <message>
        <source>已将 %1 条记录绘制到趋势图中(文件共 %2 条, 其中 %3 条没有有效时间, 未绘制)</source>
        <translation>%1 records have been drawn into the trend chart (the file holds %2; %3 of them have no valid time and are not drawn)</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>提示</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>已经将所有数据绘制到趋势图中</source>
        <translation>All data has been drawn into the trend graph</translation>
    </message>
</context>
<context>
    <name>QStandardItemModel</name>
    <message>
        <source>电压电流频率数据列表</source>
        <translation>Voltage, current and frequency data list</translation>
    </message>
</context>
<context>
    <name>SubWindow</name>
    <message>
        <source>未能添加为图文报告元素: %1</source>
        <translation>Could not add to the picture report: %1</translation>
    </message>
    <message>
        <source>文件&quot;%1&quot;已无法读取(%2),它可能已被删除或移走。</source>
        <translation>The file &quot;%1&quot; can no longer be read (%2): it may have been deleted or moved.</translation>
    </message>
    <message>
        <source>数据列表 </source>
        <translation>Data List </translation>
    </message>
    <message>
        <source>趋势图 </source>
        <translation>Trends </translation>
    </message>
    <message>
        <source>数据列表2 </source>
        <translation>Data List2 </translation>
    </message>
    <message>
        <source>柱状图</source>
        <translation>Bar Graph</translation>
    </message>
    <message>
        <source>任务详情</source>
        <translation>Task Details</translation>
    </message>
    <message>
        <source>波形图 </source>
        <translation>Wave</translation>
    </message>
    <message>
        <source>电能质量概览 </source>
        <translation>Power Quality Summary </translation>
    </message>
    <message>
        <source>闪变 | 数据列表 </source>
        <translation>Flicker | Data List </translation>
    </message>
    <message>
        <source>闪变 | 趋势图 </source>
        <translation>Flicker | Trends </translation>
    </message>
    <message>
        <source>骤升骤降 | 数据列表 </source>
        <translation>Dips &amp; Swells | Data List </translation>
    </message>
    <message>
        <source>骤升骤降 | 趋势图 </source>
        <translation>Dips &amp; Swells | Trends </translation>
    </message>
    <message>
        <source>骤升骤降 | 数据列表2 </source>
        <translation>Dips &amp; Swells | Data List2 </translation>
    </message>
    <message>
        <source>骤升骤降 | </source>
        <translation>Dips &amp; Swells | </translation>
    </message>
    <message>
        <source>谐波 | </source>
        <translation>Harmonics | </translation>
    </message>
    <message>
        <source>间谐波 | </source>
        <translation>Interharmonics | </translation>
    </message>
    <message>
        <source>功率能量 | </source>
        <translation>Power &amp; Energy | </translation>
    </message>
    <message>
        <source>不平衡 | </source>
        <translation>Unbalance | </translation>
    </message>
    <message>
        <source>闪变 | </source>
        <translation>Flicker | </translation>
    </message>
    <message>
        <source>浪涌 | </source>
        <translation>Inrush | </translation>
    </message>
    <message>
        <source>电能质量 | </source>
        <translation>Power Quality | </translation>
    </message>
    <message>
        <source>瞬变 | </source>
        <translation>Transients | </translation>
    </message>
    <message>
        <source>触发记录 | </source>
        <translation>Trigger | </translation>
    </message>
    <message>
        <source>波形 | </source>
        <translation>Wave | </translation>
    </message>
    <message>
        <source>电能损耗计算 | </source>
        <translation>Energy Loss Calculation | </translation>
    </message>
    <message>
        <source>逆变器效率 | </source>
        <translation>Inverter | Efficiencey </translation>
    </message>
    <message>
        <source>电机效率 | </source>
        <translation>Motor Efficiency | </translation>
    </message>
    <message>
        <source>文件&quot;%1&quot;不完整: %2。</source>
        <translation>The file &quot;%1&quot; is incomplete: %2.</translation>
    </message>
</context>
<context>
    <name>VAHDisplayOptionsDialog</name>
    <message>
        <source>显示选择</source>
        <translation>Display Options</translation>
    </message>
    <message>
        <source>频率</source>
        <translation>Frequency</translation>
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
    <message>
        <source>A 电压有效值</source>
        <translation>A Voltage RMS</translation>
    </message>
    <message>
        <source>B 电压有效值</source>
        <translation>B Voltage RMS</translation>
    </message>
    <message>
        <source>C 电压有效值</source>
        <translation>C Voltage RMS</translation>
    </message>
    <message>
        <source>N 电压有效值</source>
        <translation>N Voltage RMS</translation>
    </message>
    <message>
        <source>A 电压峰值</source>
        <translation>A Voltage peak</translation>
    </message>
    <message>
        <source>B 电压峰值</source>
        <translation>B Voltage peak</translation>
    </message>
    <message>
        <source>C 电压峰值</source>
        <translation>C Voltage peak</translation>
    </message>
    <message>
        <source>N 电压峰值</source>
        <translation>N Voltage peak</translation>
    </message>
    <message>
        <source>A 电压峰值因数</source>
        <translation>A Voltage CF</translation>
    </message>
    <message>
        <source>B 电压峰值因数</source>
        <translation>B Voltage CF</translation>
    </message>
    <message>
        <source>C 电压峰值因数</source>
        <translation>C Voltage CF</translation>
    </message>
    <message>
        <source>N 电压峰值因数</source>
        <translation>N Voltage CF</translation>
    </message>
    <message>
        <source>A 电流有效值</source>
        <translation>A Current RMS</translation>
    </message>
    <message>
        <source>B 电流有效值</source>
        <translation>B Current RMS</translation>
    </message>
    <message>
        <source>C 电流有效值</source>
        <translation>C Current RMS</translation>
    </message>
    <message>
        <source>N 电流有效值</source>
        <translation>N Current RMS</translation>
    </message>
    <message>
        <source>A 电流峰值</source>
        <translation>A Current peak</translation>
    </message>
    <message>
        <source>B 电流峰值</source>
        <translation>B Current peak</translation>
    </message>
    <message>
        <source>C 电流峰值</source>
        <translation>C Current peak</translation>
    </message>
    <message>
        <source>N 电流峰值</source>
        <translation>N Current peak</translation>
    </message>
    <message>
        <source>A 电流峰值因数</source>
        <translation>A Current CF</translation>
    </message>
    <message>
        <source>B 电流峰值因数</source>
        <translation>B Current CF</translation>
    </message>
    <message>
        <source>C 电流峰值因数</source>
        <translation>C Current CF</translation>
    </message>
    <message>
        <source>N 电流峰值因数</source>
        <translation>N Current CF</translation>
    </message>
</context>
<context>
    <name>VAHRealtimeValuesSheet</name>
    <message>
        <source>VAH</source>
        <translation>VAH</translation>
    </message>
</context>
<context>
    <name>VAHTableView</name>
    <message>
        <source>VAH数据列表</source>
        <translation>VAH Data List</translation>
    </message>
    <message>
        <source>正在打开电参量数据列表,请稍后......</source>
        <translation>Is opening VAH list of data, please wait ......</translation>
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
        <source>VAH 数据列表</source>
        <translation>VAH Data List</translation>
    </message>
    <message>
        <source>电压有效值.最大值</source>
        <translation>Voltage RMS.Max</translation>
    </message>
    <message>
        <source>电压有效值.平均值</source>
        <translation>Voltage RMS.Avg</translation>
    </message>
    <message>
        <source>电压有效值.最小值</source>
        <translation>Voltage RMS.Min</translation>
    </message>
    <message>
        <source>电压峰值.最大值</source>
        <translation>Voltage peak.Max</translation>
    </message>
    <message>
        <source>电压峰值.平均值</source>
        <translation>Voltage peak.Avg</translation>
    </message>
    <message>
        <source>电压峰值.最小值</source>
        <translation>Voltage peak.Min</translation>
    </message>
    <message>
        <source>电压峰值因数.最大值</source>
        <translation>Voltage crest factor.Max</translation>
    </message>
    <message>
        <source>电压峰值因数.平均值</source>
        <translation>Voltage crest factor.Avg</translation>
    </message>
    <message>
        <source>电压峰值因数.最小值</source>
        <translation>Voltage crest factor.Min</translation>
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
        <source>电流有效值.最大值</source>
        <translation>Current RMS.Max</translation>
    </message>
    <message>
        <source>电流有效值.平均值</source>
        <translation>Current RMS.Avg</translation>
    </message>
    <message>
        <source>电流有效值.最小值</source>
        <translation>Current RMS.Min</translation>
    </message>
    <message>
        <source>电流峰值.最大值</source>
        <translation>Current peak.Max</translation>
    </message>
    <message>
        <source>电流峰值.平均值</source>
        <translation>Current peak.Avg</translation>
    </message>
    <message>
        <source>电流峰值.最小值</source>
        <translation>Current peak.Min</translation>
    </message>
    <message>
        <source>电流峰值因数.最大值</source>
        <translation>Current crest factor.Max</translation>
    </message>
    <message>
        <source>电流峰值因数.平均值</source>
        <translation>Current crest factor.Avg</translation>
    </message>
    <message>
        <source>电流峰值因数.最小值</source>
        <translation>Current crest factor.Min</translation>
    </message>
</context>
<context>
    <name>VAHTableView2</name>
    <message>
        <source>VAH数据列表2</source>
        <translation>VAH Data List2</translation>
    </message>
    <message>
        <source>正在打开电参量数据列表2,请稍后......</source>
        <translation>Is opening VAH list 2 of data, please wait ......</translation>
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
        <source>2011-11-11 11:11:11</source>
        <translation>2011-11-11 11:11:11</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>V rms</source>
        <translation>V rms</translation>
    </message>
    <message>
        <source>V pk</source>
        <translation>V pk</translation>
    </message>
    <message>
        <source>CF</source>
        <translation>CF</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>A rms</source>
        <translation>A rms</translation>
    </message>
    <message>
        <source>A pk</source>
        <translation>A pk</translation>
    </message>
    <message>
        <source>0.0000</source>
        <translation>0.0000</translation>
    </message>
</context>
<context>
    <name>VAHTrendsView</name>
    <message>
        <source>VAH趋势图</source>
        <translation>VAH Trend</translation>
    </message>
    <message>
        <source>正在打开电参量趋势图,请稍后......</source>
        <translation>Is opening VAH trend, please wait ......</translation>
    </message>
    <message>
        <source>VAH 趋势图</source>
        <translation>VAH Trend</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Avg</source>
        <translation>Avg</translation>
    </message>
    <message>
        <source>0.0000</source>
        <translation>0.0000</translation>
    </message>
    <message>
        <source>A Vrms(V)</source>
        <translation>A Vrms(V)</translation>
    </message>
    <message>
        <source>B Vrms(V)</source>
        <translation>B Vrms(V)</translation>
    </message>
    <message>
        <source>C Vrms(V)</source>
        <translation>C Vrms(V)</translation>
    </message>
    <message>
        <source>N Vrms(V)</source>
        <translation>N Vrms(V)</translation>
    </message>
    <message>
        <source>A V pk(V)</source>
        <translation>A V pk(V)</translation>
    </message>
    <message>
        <source>B V pk(V)</source>
        <translation>B V pk(V)</translation>
    </message>
    <message>
        <source>C V pk(V)</source>
        <translation>C V pk(V)</translation>
    </message>
    <message>
        <source>N V pk(V)</source>
        <translation>N V pk(V)</translation>
    </message>
    <message>
        <source>A V CF(V)</source>
        <translation>A V CF(V)</translation>
    </message>
    <message>
        <source>B V CF(V)</source>
        <translation>B V CF(V)</translation>
    </message>
    <message>
        <source>C V CF(V)</source>
        <translation>C V CF(V)</translation>
    </message>
    <message>
        <source>N V CF(V)</source>
        <translation>N V CF(V)</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>A Arms(A)</source>
        <translation>A Arms(A)</translation>
    </message>
    <message>
        <source>B Arms(A)</source>
        <translation>B Arms(A)</translation>
    </message>
    <message>
        <source>C Arms(A)</source>
        <translation>C Arms(A)</translation>
    </message>
    <message>
        <source>N Arms(A)</source>
        <translation>N Arms(A)</translation>
    </message>
    <message>
        <source>A A pk(A)</source>
        <translation>A A pk(A)</translation>
    </message>
    <message>
        <source>B A pk(A)</source>
        <translation>B A pk(A)</translation>
    </message>
    <message>
        <source>C A pk(A)</source>
        <translation>C A pk(A)</translation>
    </message>
    <message>
        <source>N A pk(A)</source>
        <translation>N A pk(A)</translation>
    </message>
    <message>
        <source>A A CF(A)</source>
        <translation>A A CF(A)</translation>
    </message>
    <message>
        <source>B A CF(A)</source>
        <translation>B A CF(A)</translation>
    </message>
    <message>
        <source>C A CF(A)</source>
        <translation>C A CF(A)</translation>
    </message>
    <message>
        <source>N A CF(A)</source>
        <translation>N A CF(A)</translation>
    </message>
</context>
<context>
    <name>testForm</name>
    <message>
        <source>文件名</source>
        <translation>File Name</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>修改日期</source>
        <translation>Modify Date</translation>
    </message>
    <message>
        <source>大小(KB)</source>
        <translation>Size(KB)</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Comment</translation>
    </message>
</context>
<context>
    <name>ListFile</name>
    <message>
        <source>提示!</source>
        <translation>Note!</translation>
    </message>
    <message>
        <source>没有发现数据</source>
        <translation>Did not find the data</translation>
    </message>
    <message>
        <source>请选择文件夹</source>
        <translation>Please select a folder</translation>
    </message>
    <message>
        <source>无法在所选文件夹中创建文件库:
%1</source>
        <translation>Cannot create a file store in the selected folder:
%1</translation>
    </message>
    <message>
        <source>已打开文件夹 %1 中的文件库,请重新选择文件。</source>
        <translation>The file store in the folder %1 is now listed; please choose the file again.</translation>
    </message>
    <message>
        <source>文件夹中没有文件库:
%1</source>
        <translation>The folder holds no file store:
%1</translation>
    </message>
    <message>
        <source>删除失败</source>
        <translation>Delete failed</translation>
    </message>
    <message>
        <source>以下文件未能删除:</source>
        <translation>These files could not be deleted:</translation>
    </message>
</context>
<context>
    <name>MyStandardItemModel</name>
    <message>
        <source>数据列表</source>
        <translation>Data List</translation>
    </message>
</context>
<context>
    <name>OpenFileDialog</name>
    <message>
        <source>文件名</source>
        <translation>File Name</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>修改日期</source>
        <translation>Modify Date</translation>
    </message>
    <message>
        <source>大小(KB)</source>
        <translation>Size(KB)</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>全部文件</source>
        <translation>All Files</translation>
    </message>
    <message>
        <source>骤升骤降</source>
        <translation>Dips &amp; Swells</translation>
    </message>
    <message>
        <source>电能损耗计算</source>
        <translation>Energy Loss Calculation</translation>
    </message>
    <message>
        <source>闪变</source>
        <translation>Flicker</translation>
    </message>
    <message>
        <source>谐波</source>
        <translation>Harmonics</translation>
    </message>
    <message>
        <source>间谐波</source>
        <translation>Interharmonics</translation>
    </message>
    <message>
        <source>仪器设置</source>
        <translation>Instrument Setup</translation>
    </message>
    <message>
        <source>逆变器效率</source>
        <translation>INVERTER EFFICIENCY</translation>
    </message>
    <message>
        <source>浪涌电流</source>
        <translation>Inrush</translation>
    </message>
    <message>
        <source>越限设置</source>
        <translation>Limits Setup</translation>
    </message>
    <message>
        <source>测量设置</source>
        <translation>Measurement Setup</translation>
    </message>
    <message>
        <source>电机效率</source>
        <translation>Motor Efficiency</translation>
    </message>
    <message>
        <source>功率和电能</source>
        <translation>Power &amp; Energy</translation>
    </message>
    <message>
        <source>自动录波</source>
        <translation>Wave</translation>
    </message>
    <message>
        <source>电能质量</source>
        <translation>Power Quality</translation>
    </message>
    <message>
        <source>记录设置</source>
        <translation>Recording Setup</translation>
    </message>
    <message>
        <source>截屏文件</source>
        <translation>Screen Shot</translation>
    </message>
    <message>
        <source>总设置</source>
        <translation>Setups</translation>
    </message>
    <message>
        <source>瞬变</source>
        <translation>Transients</translation>
    </message>
    <message>
        <source>触发录波</source>
        <translation>Trigger</translation>
    </message>
    <message>
        <source>任务</source>
        <translation>Task</translation>
    </message>
    <message>
        <source>不平衡</source>
        <translation>Unbalance</translation>
    </message>
    <message>
        <source>电压电流频率</source>
        <translation>Volt Ampere Frequency</translation>
    </message>
    <message>
        <source>事件</source>
        <translation>Events</translation>
    </message>
    <message>
        <source>电能表误差</source>
        <translation>Meter Error</translation>
    </message>
    <message>
        <source>CT变比</source>
        <translation>CT Ratio</translation>
    </message>
    <message>
        <source>CT负荷</source>
        <translation>CT Load</translation>
    </message>
    <message>
        <source>PT负荷</source>
        <translation>PT Load</translation>
    </message>
    <message>
        <source>浏览</source>
        <translation>View</translation>
    </message>
    <message>
        <source>文件名:</source>
        <translation>File Name:</translation>
    </message>
    <message>
        <source>文件类型:</source>
        <translation>File Type:</translation>
    </message>
    <message>
        <source>限定文件时间范围</source>
        <translation>Time Span</translation>
    </message>
    <message>
        <source> ---</source>
        <translation> ---</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Open File</translation>
    </message>
</context>
<context>
    <name>SaveFileDialog</name>
    <message>
        <source>文件名</source>
        <translation>File Name</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>修改日期</source>
        <translation>Modify Date</translation>
    </message>
    <message>
        <source>大小(KB)</source>
        <translation>Size(KB)</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>浏览</source>
        <translation>View</translation>
    </message>
    <message>
        <source>文件名:</source>
        <translation>File Name:</translation>
    </message>
    <message>
        <source>文件类型:</source>
        <translation>File Type:</translation>
    </message>
    <message>
        <source>限定文件时间范围</source>
        <translation>Time Span</translation>
    </message>
    <message>
        <source> ---</source>
        <translation> ---</translation>
    </message>
    <message>
        <source>仪器设置</source>
        <translation>Instrument Setup</translation>
    </message>
    <message>
        <source>测量设置</source>
        <translation>Measurement Setup</translation>
    </message>
    <message>
        <source>越限设置</source>
        <translation>Limits Setup</translation>
    </message>
    <message>
        <source>记录设置</source>
        <translation>Recording Setup</translation>
    </message>
    <message>
        <source>总设置</source>
        <translation>Setups</translation>
    </message>
    <message>
        <source>任务</source>
        <translation>Task</translation>
    </message>
    <message>
        <source>保存文件</source>
        <translation>Save File</translation>
    </message>
    <message>
        <source>文件备注:</source>
        <translation>File Comment:</translation>
    </message>
    <message>
        <source>保存新建仪器设置</source>
        <translation>Save (New Instrument Setup)</translation>
    </message>
    <message>
        <source>保存新建测量设置</source>
        <translation>Save(New Measurement Setup)</translation>
    </message>
    <message>
        <source>保存新建越限设置</source>
        <translation>Save (New Limits Setup)</translation>
    </message>
    <message>
        <source>保存新建记录设置</source>
        <translation>Save (New Recording Setup)</translation>
    </message>
    <message>
        <source>保存新建总设置</source>
        <translation>Save (New Setups)</translation>
    </message>
    <message>
        <source>保存新建任务</source>
        <translation>Save (New Task)</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Save failed</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Note</translation>
    </message>
</context>
<context>
    <name>DownloadUploadDialog</name>
    <message>
        <source>文件名</source>
        <translation>File Name</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>修改日期</source>
        <translation>Modify Date</translation>
    </message>
    <message>
        <source>大小(KB)</source>
        <translation>Size(KB)</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>全部文件</source>
        <translation>All Files</translation>
    </message>
    <message>
        <source>骤升骤降</source>
        <translation>Dips &amp; Swells</translation>
    </message>
    <message>
        <source>电能损耗计算</source>
        <translation>Energy Loss Calculation</translation>
    </message>
    <message>
        <source>闪变</source>
        <translation>Flicker</translation>
    </message>
    <message>
        <source>谐波</source>
        <translation>Harmonics</translation>
    </message>
    <message>
        <source>间谐波</source>
        <translation>Interharmonics</translation>
    </message>
    <message>
        <source>仪器设置</source>
        <translation>Instrument Setup</translation>
    </message>
    <message>
        <source>逆变器效率</source>
        <translation>INVERTER EFFICIENCY</translation>
    </message>
    <message>
        <source>浪涌电流</source>
        <translation>Inrush</translation>
    </message>
    <message>
        <source>越限设置</source>
        <translation>Limits Setup</translation>
    </message>
    <message>
        <source>测量设置</source>
        <translation>Measurement Setup</translation>
    </message>
    <message>
        <source>电机效率</source>
        <translation>Motor Efficiency</translation>
    </message>
    <message>
        <source>功率和电能</source>
        <translation>Power &amp; Energy</translation>
    </message>
    <message>
        <source>自动录波</source>
        <translation>Wave</translation>
    </message>
    <message>
        <source>电能质量</source>
        <translation>Power Quality</translation>
    </message>
    <message>
        <source>记录设置</source>
        <translation>Recording Setup</translation>
    </message>
    <message>
        <source>截屏文件</source>
        <translation>Screen Shot</translation>
    </message>
    <message>
        <source>总设置</source>
        <translation>Setups</translation>
    </message>
    <message>
        <source>瞬变</source>
        <translation>Transients</translation>
    </message>
    <message>
        <source>触发录波</source>
        <translation>Trigger</translation>
    </message>
    <message>
        <source>任务</source>
        <translation>Task</translation>
    </message>
    <message>
        <source>不平衡</source>
        <translation>Unbalance</translation>
    </message>
    <message>
        <source>电压电流频率</source>
        <translation>Volt Ampere Frequency</translation>
    </message>
    <message>
        <source>事件</source>
        <translation>Events</translation>
    </message>
    <message>
        <source>浏览</source>
        <translation>View</translation>
    </message>
    <message>
        <source>文件名:</source>
        <translation>File Name:</translation>
    </message>
    <message>
        <source>文件类型:</source>
        <translation>File Type:</translation>
    </message>
    <message>
        <source>限定文件时间范围</source>
        <translation>Time Span</translation>
    </message>
    <message>
        <source> ---</source>
        <translation> ---</translation>
    </message>
    <message>
        <source>提示!</source>
        <translation>Note!</translation>
    </message>
    <message>
        <source>上载下载</source>
        <translation>Upload &amp; Download</translation>
    </message>
    <message>
        <source>PC机</source>
        <translation>PC</translation>
    </message>
    <message>
        <source>&gt;&gt;&gt;</source>
        <translation>&gt;&gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt;&lt;</source>
        <translation>&lt;&lt;&lt;</translation>
    </message>
    <message>
        <source>电能质量分析仪</source>
        <translation>Power Quality Analyzer</translation>
    </message>
    <message>
        <source>正在复制文件......</source>
        <translation>Copying files......</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>无法读取目标文件库的计数文件,其余文件没有复制。
</source>
        <translation>Cannot read the counter files of the target store; the remaining files were not copied.
</translation>
    </message>
    <message>
        <source>%1,其余文件没有复制。
</source>
        <translation>%1; the remaining files were not copied.
</translation>
    </message>
    <message>
        <source>已复制 %1 个文件,跳过 %2 个文件。</source>
        <translation>%1 files copied, %2 files skipped.</translation>
    </message>
    <message>
        <source>
复制已被取消。</source>
        <translation>
The copy was cancelled.</translation>
    </message>
    <message>
        <source>
目标文件库所在的文件系统不提供文件锁,已不加锁写入。</source>
        <translation>
The target store's file system gives no file locks: it was written without a lock.</translation>
    </message>
    <message>
        <source>

已复制,但登记到目标文件库的写入未完成(下次打开目标文件库时完成或撤销):
</source>
        <translation>

Copied, but the write that registers them in the target store is unfinished (it is completed or undone when the target store is next opened):
</translation>
    </message>
    <message>
        <source>

已复制:
</source>
        <translation>

Copied:
</translation>
    </message>
    <message>
        <source>

已跳过:
</source>
        <translation>

Skipped:
</translation>
    </message>
    <message>
        <source>%1: 存储路径无效</source>
        <translation>%1: the storage path is not valid</translation>
    </message>
    <message>
        <source>%1: 文件种类无效 (%2)</source>
        <translation>%1: not a kind of stored file (%2)</translation>
    </message>
    <message>
        <source>%1: 源文件库中没有它的文件 (%2)</source>
        <translation>%1: its files are not in the source store (%2)</translation>
    </message>
    <message>
        <source>%1: 目标路径无效 (%2)</source>
        <translation>%1: the target path is not valid (%2)</translation>
    </message>
    <message>
        <source>%1: 无法创建目标文件夹 %2</source>
        <translation>%1: cannot create the target folder %2</translation>
    </message>
    <message>
        <source>%1: 目标文件库中已有同名文件 %2,文件库不一致</source>
        <translation>%1: the target store already holds a file named %2; the store is inconsistent</translation>
    </message>
    <message>
        <source>%1: 无法复制 %2</source>
        <translation>%1: cannot copy %2</translation>
    </message>
    <message>
        <source>%1: 无法登记到目标文件库</source>
        <translation>%1: cannot register it in the target store</translation>
    </message>
    <message>
        <source>%1: %2 -&gt; %3</source>
        <translation>%1: %2 -&gt; %3</translation>
    </message>
    <message>
        <source>无法写入目标文件库: %1</source>
        <translation>cannot write to the target store: %1</translation>
    </message>
</context>
<context>
    <name>FileManagement</name>
    <message>
        <source>文件名</source>
        <translation>File Name</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>修改日期</source>
        <translation>Modify Date</translation>
    </message>
    <message>
        <source>大小(KB)</source>
        <translation>Size(KB)</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>提示!</source>
        <translation>Note!</translation>
    </message>
    <message>
        <source>文件管理</source>
        <translation>File Management</translation>
    </message>
    <message>
        <source>查看文件</source>
        <translation>View File</translation>
    </message>
    <message>
        <source>删除文件</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>是否删除?</source>
        <translation>Whether or not to delete?</translation>
    </message>
    <message>
        <source>是否要删除第</source>
        <translation>Whether or not to delete the</translation>
    </message>
    <message>
        <source>条记录</source>
        <translation>record</translation>
    </message>
    <message>
        <source>此文件已被删除,修改未保存。</source>
        <translation>The file has been deleted; the changes were not saved.</translation>
    </message>
    <message>
        <source>此文件已在别处修改,修改未保存。列表已更新。</source>
        <translation>The file was changed elsewhere; the changes were not saved. The list has been updated.</translation>
    </message>
    <message>
        <source>是否保存?</source>
        <translation>Whether or not to save?</translation>
    </message>
    <message>
        <source>是否要保存第</source>
        <translation>Whether or not to save the</translation>
    </message>
    <message>
        <source>条记录的修改</source>
        <translation>record</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Save failed</translation>
    </message>
</context>
<context>
    <name>FileManagementCategory</name>
    <message>
        <source>文件管理(分类)</source>
        <translation>File Management(Classification)</translation>
    </message>
    <message>
        <source>任务</source>
        <translation>Task</translation>
    </message>
    <message>
        <source>总设置</source>
        <translation>Setups</translation>
    </message>
    <message>
        <source>仪器设置</source>
        <translation>Instrument Setup</translation>
    </message>
    <message>
        <source>测量设置</source>
        <translation>Measurement Setup</translation>
    </message>
    <message>
        <source>越限设置</source>
        <translation>Limits Setup</translation>
    </message>
    <message>
        <source>记录设置</source>
        <translation>Recording Setup</translation>
    </message>
    <message>
        <source>电压电流
 频率</source>
        <translation>Volt Ampere
 Frequency</translation>
    </message>
    <message>
        <source>骤升骤降</source>
        <translation>Dips &amp;&amp; Swells</translation>
    </message>
    <message>
        <source>谐波</source>
        <translation>Harmonics</translation>
    </message>
    <message>
        <source>间谐波</source>
        <translation>Interharmonics</translation>
    </message>
    <message>
        <source>功率能量</source>
        <translation>Power &amp;&amp; Energy</translation>
    </message>
    <message>
        <source>不平衡</source>
        <translation>Unbalance</translation>
    </message>
    <message>
        <source>浪涌电流</source>
        <translation>Inrush</translation>
    </message>
    <message>
        <source>闪变</source>
        <translation>Flicker</translation>
    </message>
    <message>
        <source>电能质量</source>
        <translation>Power Quality</translation>
    </message>
    <message>
        <source>瞬变</source>
        <translation>Transients</translation>
    </message>
    <message>
        <source>触发录波</source>
        <translation>Trigger</translation>
    </message>
    <message>
        <source>自动录波</source>
        <translation>Wave</translation>
    </message>
    <message>
        <source>电能损耗
 计算</source>
        <translation>Energy Loss
Calculation</translation>
    </message>
    <message>
        <source>逆变器
 效率</source>
        <translation>Inverter
Efficiencey</translation>
    </message>
    <message>
        <source>电机效率</source>
        <translation>Motor Efficiency</translation>
    </message>
    <message>
        <source>截屏文件</source>
        <translation>Screen Shot</translation>
    </message>
    <message>
        <source>事件文件</source>
        <translation>Events</translation>
    </message>
    <message>
        <source>电能误差</source>
        <translation>Meter Error</translation>
    </message>
    <message>
        <source>CT变比</source>
        <translation>CT Ratio</translation>
    </message>
    <message>
        <source>CT负荷</source>
        <translation>CT Load</translation>
    </message>
    <message>
        <source>PT负荷</source>
        <translation>PT Load</translation>
    </message>
</context>
<context>
    <name>SubWindow</name>
    <message>
        <source>骤升骤降</source>
        <translation>Dips &amp; Swells</translation>
    </message>
    <message>
        <source>谐波</source>
        <translation>Harmonics</translation>
    </message>
    <message>
        <source>间谐波</source>
        <translation>Interharmonics</translation>
    </message>
    <message>
        <source>功率能量</source>
        <translation>Power &amp; Energy</translation>
    </message>
    <message>
        <source>不平衡</source>
        <translation>Unbalance</translation>
    </message>
    <message>
        <source>闪变</source>
        <translation>Flicker</translation>
    </message>
    <message>
        <source>浪涌</source>
        <translation>Inrush</translation>
    </message>
    <message>
        <source>电能质量</source>
        <translation>Power Quality</translation>
    </message>
    <message>
        <source>瞬变</source>
        <translation>Transients</translation>
    </message>
    <message>
        <source>触发记录</source>
        <translation>Trigger</translation>
    </message>
    <message>
        <source>波形</source>
        <translation>Wave</translation>
    </message>
    <message>
        <source>电能损耗计算</source>
        <translation>Energy Loss Calculation</translation>
    </message>
    <message>
        <source>逆变器效率</source>
        <translation>INVERTER EFFICIENCY</translation>
    </message>
    <message>
        <source>电机效率</source>
        <translation>Motor Efficiency</translation>
    </message>
    <message>
        <source>CT变比</source>
        <translation>CT Ratio</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>文件 (*.xlsx)</source>
        <translation>File (*.xlsx)</translation>
    </message>
    <message>
        <source>文件 (*.txt)</source>
        <translation>File (*.txt)</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>保存失败</source>
        <translation>Save failed</translation>
    </message>
    <message>
        <source>保存成功</source>
        <translation>Saved successfully</translation>
    </message>
    <message>
        <source>没有可导出的数据</source>
        <translation>There is no data to export</translation>
    </message>
    <message>
        <source>正在导出...</source>
        <translation>Exporting...</translation>
    </message>
    <message>
        <source>正在写入文件...</source>
        <translation>Writing the file...</translation>
    </message>
    <message>
        <source>正在取消...</source>
        <translation>Cancelling...</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>数据超过一个工作表的行数，已续写到 %1 个工作表</source>
        <translation>The data is longer than one worksheet and has been continued over %1 worksheets</translation>
    </message>
</context>
<context>
    <name>TimeSpanDialog</name>
    <message>
        <source>时间范围</source>
        <translation>Time Span</translation>
    </message>
    <message>
        <source>全部时间</source>
        <translation>Total Time</translation>
    </message>
</context>
<context>
    <name>VAHDisplayOptionsDialog2</name>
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
</context>
<context>
    <name>SetupForm</name>
    <message>
        <source>是否保存?</source>
        <translation>Whether or not to save?</translation>
    </message>
    <message>
        <source>是否保存对本页的修改?</source>
        <translation>Whether or not to save the changes of this page?</translation>
    </message>
</context>
<context>
    <name>xlsx::Document</name>
    <message>
        <source>无法替换文件 %1</source>
        <translation>cannot replace %1</translation>
    </message>
    <message>
        <source>%1 的文件夹不存在</source>
        <translation>no folder for %1</translation>
    </message>
    <message>
        <source>无法在 %1 新建工作簿</source>
        <translation>cannot start a workbook at %1</translation>
    </message>
    <message>
        <source>没有文件名</source>
        <translation>no file name</translation>
    </message>
    <message>
        <source>已取消</source>
        <translation>cancelled</translation>
    </message>
    <message>
        <source>流式工作簿只能写入一次, 且只能写入它自己的文件</source>
        <translation>a streamed workbook is written once, to its own file</translation>
    </message>
    <message>
        <source>有单元格未能写入</source>
        <translation>a cell could not be written</translation>
    </message>
</context>
<context>
    <name>UiPrompt</name>
    <message>
        <source>%1 已存在。
要替换它吗?</source>
        <translation>%1 already exists.
Do you want to replace it?</translation>
    </message>
</context>
<context>
    <name>WriteFailure</name>
    <message>
        <source>磁盘已满</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>文件夹是只读的</source>
        <translation>the folder is read-only</translation>
    </message>
    <message>
        <source>文件或文件夹已不存在</source>
        <translation>the file or folder is gone</translation>
    </message>
    <message>
        <source>另一个程序正在写入此文件库</source>
        <translation>another program is writing this store</translation>
    </message>
    <message>
        <source>另一个程序正在写入此文件库(主机 %1,进程 %2)</source>
        <translation>another program is writing this store (host %1, process %2)</translation>
    </message>
    <message>
        <source>本程序的另一项操作正在写入此文件库</source>
        <translation>another task of this program is writing this store</translation>
    </message>
    <message>
        <source>%1 不是锁文件,而是一个文件夹</source>
        <translation>%1 is no lock file but a folder</translation>
    </message>
    <message>
        <source>%1 不是锁文件,而是一个链接</source>
        <translation>%1 is no lock file but a link</translation>
    </message>
    <message>
        <source>%1 不是锁文件,而是一个目标不存在的链接</source>
        <translation>%1 is no lock file but a link to nothing</translation>
    </message>
    <message>
        <source>%1 不是锁文件,而是一个特殊文件</source>
        <translation>%1 is no lock file but a special file</translation>
    </message>
    <message>
        <source>%1 不是本文件库自己的锁文件,而是另一个文件的硬链接:在没有程序使用此文件库时删除 %1(它不存放数据),即可再写入</source>
        <translation>%1 is not this store's own lock file but a hard link to another file: removing %1 while no program uses this store (it holds no data) lets writes in again</translation>
    </message>
    <message>
        <source>本用户不能写入锁文件 %1(属于用户 %2):请该用户允许写入,或在没有程序使用此文件库时删除此文件</source>
        <translation>this user may not write the lock file %1 (owned by user %2): ask that user to allow writing it, or remove the file while no program uses this store</translation>
    </message>
    <message>
        <source>无法写入锁文件 %1:%2</source>
        <translation>the lock file %1 cannot be written: %2</translation>
    </message>
    <message>
        <source>文件夹 %1 是一个链接</source>
        <translation>the folder %1 is a link</translation>
    </message>
    <message>
        <source>无法在 %1 中建立锁文件</source>
        <translation>cannot make the lock file in %1</translation>
    </message>
</context>
</TS>
