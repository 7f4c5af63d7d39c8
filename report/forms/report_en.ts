<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>CreatPicReportToolDialog</name>
    <message>
        <source>图文报告生成</source>
        <translation>Create a graphic report</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>保存图文报告</source>
        <translation>Save Graphic Report</translation>
    </message>
    <message>
        <source>文件 (*.xlsx)</source>
        <translation>File (*.xlsx)</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>无法读取的报告元素:
%1</source>
        <translation>Report elements that cannot be read:
%1</translation>
    </message>
    <message>
        <source>图文报告未能保存</source>
        <translation>Graphic report not saved</translation>
    </message>
    <message>
        <source>报告过长</source>
        <translation>The report is too long</translation>
    </message>
</context>
<context>
    <name>PicReportItemWidget</name>
    <message>
        <source>报告元素</source>
        <translation>Report Element</translation>
    </message>
    <message>
        <source>移除</source>
        <translation>Remove</translation>
    </message>
</context>
<context>
    <name>FormScreenPlayBack</name>
    <message>
        <source>Save File</source>
        <translation>Save File</translation>
    </message>
    <message>
        <source>正在打开设备截屏,请稍后......</source>
        <translation>Is opening device screenshots, please wait ......</translation>
    </message>
    <message>
        <source>截屏文件</source>
        <translation>Screen Shot</translation>
    </message>
    <message>
        <source>设备截屏 | </source>
        <translation>Screen Shot |</translation>
    </message>
    <message>
        <source>保存为&quot;png&quot;格式图片</source>
        <translation>Save as &quot;png&quot;</translation>
    </message>
    <message>
        <source>保存为&quot;jpg&quot;格式图片</source>
        <translation>Save as &quot;jpg&quot;</translation>
    </message>
    <message>
        <source>png Files(*.png)</source>
        <translation>png Files(*.png)</translation>
    </message>
    <message>
        <source>jpg Files(*.jpg)</source>
        <translation>jpg Files(*.jpg)</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>无法写入文件</source>
        <translation>Cannot write file</translation>
    </message>
    <message>
        <source>截屏文件不完整或无法读取: %1</source>
        <translation>The screenshot file is incomplete or cannot be read: %1</translation>
    </message>
</context>
<context>
    <name>ExportAllPicForm</name>
    <message>
        <source>截屏文件管理</source>
        <translation>Screen Shot Files Mangement</translation>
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
        <source>导出全部图片</source>
        <translation>Export All Picture</translation>
    </message>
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
        <source>是否要删除第</source>
        <translation>Whether or not to delete the</translation>
    </message>
    <message>
        <source>条记录</source>
        <translation>record</translation>
    </message>
    <message>
        <source>是否删除?</source>
        <translation>Whether or not to delete?</translation>
    </message>
    <message>
        <source>请选择文件夹</source>
        <translation>Please select a folder</translation>
    </message>
    <message>
        <source>全部图片导出完成</source>
        <translation>Exoprt all pictures finished</translation>
    </message>
    <message>
        <source>导出完毕!</source>
        <translation>Export finished!</translation>
    </message>
    <message>
        <source>提示!</source>
        <translation>Note!</translation>
    </message>
    <message>
        <source>删除失败</source>
        <translation>Delete failed</translation>
    </message>
    <message>
        <source>已导出 %1 张图片, 共 %2 张; 未能导出:
%3</source>
        <translation>%1 of %2 pictures exported; not exported:
%3</translation>
    </message>
    <message>
        <source>%1: 截屏数据不完整</source>
        <translation>%1: the screenshot data is incomplete</translation>
    </message>
    <message>
        <source>%1: 无法写入 %2</source>
        <translation>%1: cannot write %2</translation>
    </message>
</context>
<context>
    <name>CreateTextFileForm</name>
    <message>
        <source>新建文本文件</source>
        <translation>New Text File</translation>
    </message>
    <message>
        <source>保存文本</source>
        <translation>Save File</translation>
    </message>
    <message>
        <source>文件 (*.txt)</source>
        <translation>File (*txt)</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>无法写入文件</source>
        <translation>Cannot write file</translation>
    </message>
</context>
</TS>
