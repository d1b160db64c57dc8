<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>AddShapeCommand</name>
    <message>
        <source>Add %1</source>
        <translation>添加 %1</translation>
    </message>
</context>
<context>
    <name>AtomicWrite</name>
    <message>
        <source>Is a directory</source>
        <translation>这是一个文件夹</translation>
    </message>
    <message>
        <source>The file could not be written</source>
        <translation>无法写入该文件</translation>
    </message>
    <message>
        <source>No backup copy could be made before writing in place</source>
        <translation>写入前无法建立备份副本</translation>
    </message>
    <message>
        <source>%1; the earlier file is kept in %2</source>
        <translation>%1；原文件保存在 %2</translation>
    </message>
    <message>
        <source>The file is read-only</source>
        <translation>该文件为只读</translation>
    </message>
    <message>
        <source>The file came out empty (is the disk full?)</source>
        <translation>写出的文件为空（磁盘是否已满？）</translation>
    </message>
    <message>
        <source>The PDF file came out incomplete (is the disk full?)</source>
        <translation>写出的 PDF 文件不完整（磁盘是否已满？）</translation>
    </message>
    <message>
        <source>No temporary name is free in the folder</source>
        <translation>文件夹中没有可用的临时文件名</translation>
    </message>
</context>
<context>
    <name>Autosaver</name>
    <message>
        <source>Cannot write the recovery copy of %1: %2</source>
        <translation>无法写入 %1 的恢复副本: %2</translation>
    </message>
</context>
<context>
    <name>BorderKinds</name>
    <message>
        <source>No border</source>
        <translation>无边框</translation>
    </message>
    <message>
        <source>Top and bottom bars</source>
        <translation>上下边框</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>四周边框</translation>
    </message>
    <message>
        <source>Top and bottom bars</source>
        <comment>two-dimensional</comment>
        <translation>上线边框</translation>
    </message>
</context>
<context>
    <name>CalibrationDialog</name>
    <message>
        <source>Printer Calibration</source>
        <translation>打印机校准</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> 毫米</translation>
    </message>
    <message>
        <source>Print Calibration Page</source>
        <translation>打印校准页</translation>
    </message>
    <message>
        <source>Marquetta</source>
        <translation>Marquetta</translation>
    </message>
    <message>
        <source>Cannot print the calibration page on &quot;%1&quot;.</source>
        <translation>无法在 &quot;%1&quot; 上打印校准页。</translation>
    </message>
    <message>
        <source>Print the calibration page and measure the ruler ticks from the paper&apos;s edges: when the print sits too far right or down, enter a negative offset; when 100 mm measure 99 mm, set the scale to 101%.</source>
        <translation>打印校准页，量出标尺刻度到纸边的实际距离：向右或向下偏了就输入负的偏移；100 mm 量出 99 mm 时缩放设为 101%。</translation>
    </message>
    <message>
        <source>Printer:</source>
        <translation>打印机:</translation>
    </message>
    <message>
        <source>Horizontal offset:</source>
        <translation>水平偏移:</translation>
    </message>
    <message>
        <source>Vertical offset:</source>
        <translation>垂直偏移:</translation>
    </message>
    <message>
        <source>Scale:</source>
        <translation>缩放:</translation>
    </message>
</context>
<context>
    <name>CommandText</name>
    <message>
        <source>Group</source>
        <translation>组合</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>线条</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>Rounded rectangle</source>
        <translation>圆角矩形</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>椭圆</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>曲线</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>多边形</translation>
    </message>
    <message>
        <source>Polyline</source>
        <translation>折线</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文本</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>1D barcode</source>
        <translation>一维码</translation>
    </message>
    <message>
        <source>2D barcode</source>
        <translation>二维码</translation>
    </message>
    <message>
        <source>Retail film</source>
        <translation>数字胶片</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>对象</translation>
    </message>
    <message numerus="yes">
        <source>%n object(s)</source>
        <translation>
            <numerusform>%n 个对象</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CompositeAndReduction</name>
    <message>
        <source>At this magnification raster films cannot show the reduction</source>
        <translation>当前放大系数下位图胶片无法体现减少量</translation>
    </message>
    <message>
        <source>Linear part:</source>
        <translation>线性部分：</translation>
    </message>
    <message>
        <source>The linear part of the composite symbol (EAN/UPC digits, or GS1 data for GS1-128 / DataBar); the content is the 2D part</source>
        <translation>组合码的线性部分（EAN/UPC 数字，或 GS1-128 / DataBar 的 GS1 数据），条码内容为二维部分</translation>
    </message>
</context>
<context>
    <name>ControlShapeCommand</name>
    <message>
        <source>Adjust %1 control point</source>
        <translation>调整 %1 的控制点</translation>
    </message>
</context>
<context>
    <name>DataDialog</name>
    <message>
        <source>Data</source>
        <translation>数据</translation>
    </message>
    <message>
        <source>No data source</source>
        <translation>无数据源</translation>
    </message>
    <message>
        <source>CSV/TSV file</source>
        <translation>CSV/TSV 文件</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>数据库</translation>
    </message>
    <message>
        <source>Refresh preview</source>
        <translation>刷新预览</translation>
    </message>
    <message>
        <source>Data source:</source>
        <translation>数据源:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>浏览...</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>文件:</translation>
    </message>
    <message>
        <source>Detect</source>
        <translation>自动识别</translation>
    </message>
    <message>
        <source>Comma ,</source>
        <translation>逗号 ,</translation>
    </message>
    <message>
        <source>Semicolon ;</source>
        <translation>分号 ;</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>制表符</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <translation>分隔符:</translation>
    </message>
    <message>
        <source>First row holds the field names</source>
        <translation>首行为字段名</translation>
    </message>
    <message>
        <source>Encoding:</source>
        <translation>编码:</translation>
    </message>
    <message>
        <source>SQLite file</source>
        <translation>SQLite 文件</translation>
    </message>
    <message>
        <source>Kind:</source>
        <translation>类型:</translation>
    </message>
    <message>
        <source>Database:</source>
        <translation>数据库:</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>主机:</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>端口:</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>用户:</translation>
    </message>
    <message>
        <source>Table:</source>
        <translation>表:</translation>
    </message>
    <message>
        <source>or a SELECT statement</source>
        <translation>或 SELECT 语句</translation>
    </message>
    <message>
        <source>Query:</source>
        <translation>查询:</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>计数器</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>起始</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>步长</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>位数</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>前缀</translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation>后缀</translation>
    </message>
    <message>
        <source>Advances</source>
        <translation>递增</translation>
    </message>
    <message>
        <source>Add counter</source>
        <translation>添加计数器</translation>
    </message>
    <message>
        <source>Remove counter</source>
        <translation>删除计数器</translation>
    </message>
    <message>
        <source>Counters (write ${name} in a content):</source>
        <translation>计数器(在内容中写 ${名称}):</translation>
    </message>
    <message>
        <source>Per record</source>
        <translation>每条记录</translation>
    </message>
    <message>
        <source>Per label (across copies)</source>
        <translation>每张标签(跨份数)</translation>
    </message>
    <message>
        <source>Per copy (restarts with each record)</source>
        <translation>每份(每条记录重新开始)</translation>
    </message>
    <message>
        <source>Cannot read: %1</source>
        <translation>无法读取: %1</translation>
    </message>
    <message>
        <source>Choose a data file</source>
        <translation>选择数据文件</translation>
    </message>
    <message>
        <source>CSV/TSV files (*.csv *.tsv *.txt);;All files (*)</source>
        <translation>CSV/TSV 文件 (*.csv *.tsv *.txt);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Choose an SQLite database</source>
        <translation>选择 SQLite 数据库</translation>
    </message>
    <message>
        <source>SQLite databases (*.sqlite *.sqlite3 *.db);;All files (*)</source>
        <translation>SQLite 数据库 (*.sqlite *.sqlite3 *.db);;所有文件 (*)</translation>
    </message>
    <message>
        <source>serial%1</source>
        <translation>序号%1</translation>
    </message>
    <message>
        <source>Counters</source>
        <translation>计数器</translation>
    </message>
    <message numerus="yes">
        <source>Preview (first %n row(s))</source>
        <translation>
            <numerusform>预览(前 %n 行)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DrawView</name>
    <message>
        <source>&apos;%1&apos; was changed by another program since it was opened.
Yes: overwrite those changes; No: save under another name; Cancel: do not save.</source>
        <translation>&apos;%1&apos; 在打开后已被其他程序修改。
是: 覆盖那些修改; 否: 另存为其他文件; 取消: 不保存。</translation>
    </message>
    <message>
        <source>Marquetta</source>
        <translation>Marquetta</translation>
    </message>
    <message>
        <source>Cannot write file %1:
%2.</source>
        <translation>无法写入文件 %1：
%2。</translation>
    </message>
    <message>
        <source>Modified </source>
        <translation>变更 </translation>
    </message>
    <message>
        <source>&apos;%1&apos; has been modified.
Do you want to save your changes?</source>
        <translation>&apos;%1&apos;内容变更.
 是否保存本次修改内容 ?</translation>
    </message>
    <message>
        <source>Marquetta designs (*.xml);;All files (*)</source>
        <translation>Marquetta 设计 (*.xml);;所有文件 (*)</translation>
    </message>
    <message>
        <source>%1 (line %2, column %3)</source>
        <translation>%1 (第 %2 行, 第 %3 列)</translation>
    </message>
    <message>
        <source>This is not a label design (its root element is not &quot;canvas&quot;)</source>
        <translation>这不是标签设计文件 (根元素不是 &quot;canvas&quot;)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>另存为</translation>
    </message>
</context>
<context>
    <name>FilmDialogBase</name>
    <message>
        <source>Plate</source>
        <translation>制版</translation>
    </message>
</context>
<context>
    <name>FilmDialogSupport</name>
    <message>
        <source>Choose a colour</source>
        <translation>选择你要的颜色</translation>
    </message>
</context>
<context>
    <name>FilmExport</name>
    <message>
        <source>Cannot write the film file %1.</source>
        <translation>无法写入胶片文件 %1。</translation>
    </message>
    <message>
        <source>%1
Export the film anyway?</source>
        <translation>%1
仍然导出胶片吗？</translation>
    </message>
    <message>
        <source>The film file %1 was written, but reading it back failed: %2</source>
        <translation>胶片文件 %1 已写入，但回读验证未通过：%2</translation>
    </message>
</context>
<context>
    <name>FilmPlatePage</name>
    <message>
        <source>Printing ink (empty for black or CMYK)</source>
        <translation>印刷色（不填为黑色或CMYK）</translation>
    </message>
    <message>
        <source>Spot ink name:</source>
        <translation>专色名称：</translation>
    </message>
    <message>
        <source>Alternate (%):</source>
        <translation>替代色(%)：</translation>
    </message>
    <message>
        <source>Not snapped</source>
        <translation>不对齐</translation>
    </message>
    <message>
        <source>Output device resolution</source>
        <translation>输出设备分辨率</translation>
    </message>
    <message>
        <source>Light-margin marks &lt; &gt;</source>
        <translation>空白区标记 &lt; &gt;</translation>
    </message>
    <message>
        <source>Prints &lt; and &gt; in the quiet zones of EAN-13, EAN-8, UPC-A and UPC-E</source>
        <translation>EAN-13、EAN-8、UPC-A、UPC-E 的空白区中印 &lt; 和 &gt;</translation>
    </message>
</context>
<context>
    <name>FilmPreview</name>
    <message>
        <source>The barcode cannot be previewed</source>
        <translation>无法生成条码预览</translation>
    </message>
</context>
<context>
    <name>GraphicsBezier</name>
    <message>
        <source>bezier</source>
        <translation>曲线</translation>
    </message>
</context>
<context>
    <name>GraphicsEllipseItem</name>
    <message>
        <source>ellipse</source>
        <translation>圆形</translation>
    </message>
</context>
<context>
    <name>GraphicsImgItem</name>
    <message>
        <source>No picture</source>
        <translation>无图片</translation>
    </message>
</context>
<context>
    <name>GraphicsItemGroup</name>
    <message>
        <source>group</source>
        <translation>组合</translation>
    </message>
</context>
<context>
    <name>GraphicsLineItem</name>
    <message>
        <source>line</source>
        <translation>线条</translation>
    </message>
</context>
<context>
    <name>GraphicsPolygonItem</name>
    <message>
        <source>polygon</source>
        <translation>多边形</translation>
    </message>
</context>
<context>
    <name>GroupShapeCommand</name>
    <message>
        <source>Group %1</source>
        <translation>编组 %1</translation>
    </message>
</context>
<context>
    <name>GuideViewer</name>
    <message>
        <source>User guide</source>
        <translation>用户指南</translation>
    </message>
</context>
<context>
    <name>ImgTool</name>
    <message>
        <source>Choose a picture</source>
        <translation>选择图片</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp *.gif *.tif *.tiff *.svg *.webp);;All files (*)</source>
        <translation>图片 (*.png *.jpg *.jpeg *.bmp *.gif *.tif *.tiff *.svg *.webp);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Cannot use the picture %1: %2</source>
        <translation>无法使用图片 %1：%2</translation>
    </message>
</context>
<context>
    <name>PdfPageBox</name>
    <message>
        <source>The PDF&apos;s page size cannot be set to %1 × %2 mm</source>
        <translation>PDF 的页面尺寸无法设为 %1 × %2 毫米</translation>
    </message>
</context>
<context>
    <name>FileNames</name>
    <message>
        <source>%1 is a file, not a folder</source>
        <translation>%1 是文件, 不是文件夹</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written to</source>
        <translation>文件夹 %1 无法写入</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>文件夹 %1 不存在</translation>
    </message>
</context>
<context>
    <name>LabelFiles</name>
    <message>
        <source>The label is empty</source>
        <translation>标签为空</translation>
    </message>
    <message>
        <source>The picture would be %1 x %2 pixels; pictures are limited to %3 pixels a side and %4 MB. Choose a lower resolution or a smaller label</source>
        <translation>图片将为 %1 × %2 像素；图片每边最多 %3 像素、总大小最多 %4 MB。请选择较低的分辨率或较小的标签</translation>
    </message>
    <message>
        <source>Not enough memory for a picture of %1 x %2 pixels</source>
        <translation>内存不足，无法生成 %1 × %2 像素的图片</translation>
    </message>
    <message>
        <source>Unknown image format</source>
        <translation>未知的图片格式</translation>
    </message>
    <message>
        <source>The picture is empty</source>
        <translation>图片为空</translation>
    </message>
    <message>
        <source>Nothing to write</source>
        <translation>没有可写入的内容</translation>
    </message>
</context>
<context>
    <name>LabelPrinter</name>
    <message>
        <source>The printer &quot;%1&quot; cannot be reached; the label was not printed.</source>
        <translation>无法连接打印机“%1”；标签未打印。</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is stopped; the label was not printed.</source>
        <translation>打印机“%1”已停止；标签未打印。</translation>
    </message>
    <message>
        <source>The modules of barcode &quot;%1&quot; are only %2 printer dot wide (2 or more read reliably).</source>
        <translation>条码 &quot;%1&quot; 的模块只有 %2 个打印点 (至少应为 2 个点)。</translation>
    </message>
    <message>
        <source>Snapping barcode &quot;%1&quot; to the printer&apos;s dots changes its size by %2%.</source>
        <translation>条码 &quot;%1&quot; 对齐打印点后尺寸改变了 %2%。</translation>
    </message>
    <message>
        <source>%1
Offset X %2 mm, Y %3 mm, scale %4%</source>
        <translation>%1
偏移 X %2 mm, Y %3 mm, 缩放 %4%</translation>
    </message>
</context>
<context>
    <name>LabelStock</name>
    <message>
        <source>the label needs a width and a height above 0</source>
        <translation>标签的宽度和高度必须大于 0</translation>
    </message>
    <message>
        <source>the corner radius is more than half the label</source>
        <translation>圆角半径超过了标签的一半</translation>
    </message>
    <message>
        <source>the gap cannot be negative</source>
        <translation>间隙不能为负</translation>
    </message>
    <message>
        <source>the sheet needs a width and a height above 0</source>
        <translation>纸张的宽度和高度必须大于 0</translation>
    </message>
    <message>
        <source>a sheet holds from 1 to %1 labels</source>
        <translation>一张纸可放 1 到 %1 张标签</translation>
    </message>
    <message>
        <source>the first label&apos;s offset cannot be negative</source>
        <translation>第一张标签的边距不能为负</translation>
    </message>
    <message>
        <source>the pitch is smaller than the label, so labels overlap</source>
        <translation>间距小于标签尺寸，标签会重叠</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Print Label Outline Page</source>
        <translation>打印标签轮廓页</translation>
    </message>
    <message>
        <source>Label Outline Page...</source>
        <translation>打印标签轮廓页...</translation>
    </message>
    <message>
        <source>Prints the outline and number of every place of the stock, to hold against the label sheet</source>
        <translation>打印标签纸上每个标签位置的轮廓和编号, 用于对照标签纸</translation>
    </message>
    <message>
        <source>ZPL Printers...</source>
        <translation>ZPL 打印机...</translation>
    </message>
    <message>
        <source>Choose the thermal printers that are sent ZPL directly, and their resolution</source>
        <translation>选择直接接收 ZPL 的热敏打印机及其分辨率</translation>
    </message>
    <message>
        <source>The design &apos;%1&apos; is open in another window or program; saves on both sides would overwrite each other.
Yes: open read-only; No: open as a copy (untitled); Cancel: do not open.</source>
        <translation>设计 &apos;%1&apos; 已在另一个窗口或程序中打开, 两边保存会互相覆盖。
是: 只读打开; 否: 打开为副本 (未命名); 取消: 不打开。</translation>
    </message>
    <message>
        <source>Design already open</source>
        <translation>设计已打开</translation>
    </message>
    <message>
        <source>Marquetta2022</source>
        <translation>Marquetta2022</translation>
    </message>
    <message>
        <source>About Marquetta </source>
        <translation>关于我们 </translation>
    </message>
    <message>
        <source>Marquetta2022 V1.0 is a professional high-definition barcode design program, dedicated to barcode design, supporting more than one hundred kinds of linear and two-dimensional barcodes. If you have any questions while using it, see the user guide in the Help menu.</source>
        <translation>Marquetta2022 V1.0 是一款专业的高清条码设计软件，专注于条码设计领域，支持多达一百余种类型的一维码和二维码。如您在使用过程中有任何疑问，请查阅“帮助”菜单中的用户指南。</translation>
    </message>
    <message>
        <source>&amp;New </source>
        <translation>新建(&amp;N) </translation>
    </message>
    <message>
        <source>Create a new label </source>
        <translation>新建标签 </translation>
    </message>
    <message>
        <source>&amp;Open... </source>
        <translation>打开(&amp;O)... </translation>
    </message>
    <message>
        <source>Open a saved design</source>
        <translation>打开已保存文件</translation>
    </message>
    <message>
        <source>&amp;Print... </source>
        <translation>打印(&amp;P)... </translation>
    </message>
    <message>
        <source>Print the label</source>
        <translation>打印视图中内容</translation>
    </message>
    <message>
        <source>Print pre&amp;view... </source>
        <translation>预览(&amp;V)... </translation>
    </message>
    <message>
        <source>Print preview of the label </source>
        <translation>视图内容打印预览 </translation>
    </message>
    <message>
        <source>Export as P&amp;DF... </source>
        <translation>导出为pdf(&amp;D)... </translation>
    </message>
    <message>
        <source>Export the label as a PDF document </source>
        <translation>视图内容导出为pdf文档 </translation>
    </message>
    <message>
        <source>Export &amp;image... </source>
        <translation>导出位图(&amp;I)... </translation>
    </message>
    <message>
        <source>Export the label as a picture</source>
        <translation>视图内容导出为图片文档</translation>
    </message>
    <message>
        <source>&amp;Save </source>
        <translation>保存(&amp;S) </translation>
    </message>
    <message>
        <source>Save the file to disk</source>
        <translation>保存文件到本地磁盘</translation>
    </message>
    <message>
        <source>Quit </source>
        <translation>关闭程序 </translation>
    </message>
    <message>
        <source>Quit the application</source>
        <translation>退出应用程序</translation>
    </message>
    <message>
        <source>Close </source>
        <translation>关闭 </translation>
    </message>
    <message>
        <source>Close this window</source>
        <translation>关闭此窗口</translation>
    </message>
    <message>
        <source>Close all </source>
        <translation>全部关闭 </translation>
    </message>
    <message>
        <source>Close all label windows</source>
        <translation>关闭所有窗体</translation>
    </message>
    <message>
        <source>&amp;Tile labels </source>
        <translation>标签罗列(&amp;T) </translation>
    </message>
    <message>
        <source>Tile all labels</source>
        <translation>列出所有标签</translation>
    </message>
    <message>
        <source>&amp;Cascade labels </source>
        <translation>标签层叠(&amp;C) </translation>
    </message>
    <message>
        <source>Cascade all labels</source>
        <translation>层叠展示所有标签</translation>
    </message>
    <message>
        <source>Next label </source>
        <translation>下一个标签页 </translation>
    </message>
    <message>
        <source>Move to the next label window</source>
        <translation>移动到下一个标签设计界面</translation>
    </message>
    <message>
        <source>Previous label </source>
        <translation>前一个标签页 </translation>
    </message>
    <message>
        <source>Move to the previous label window</source>
        <translation>移动到前一个标签设计界面</translation>
    </message>
    <message>
        <source>&amp;About </source>
        <translation>关于(&amp;A) </translation>
    </message>
    <message>
        <source>About this program </source>
        <translation>应用程序信息 </translation>
    </message>
    <message>
        <source>Align right  </source>
        <translation>右侧对齐  </translation>
    </message>
    <message>
        <source>Align left </source>
        <translation>左侧对齐 </translation>
    </message>
    <message>
        <source>Align middles </source>
        <translation>水平对齐 </translation>
    </message>
    <message>
        <source>Align centres </source>
        <translation>中心对齐 </translation>
    </message>
    <message>
        <source>Align top </source>
        <translation>顶部对齐 </translation>
    </message>
    <message>
        <source>Align bottom </source>
        <translation>底部对齐 </translation>
    </message>
    <message>
        <source>Distribute horizontally </source>
        <translation>横向对齐 </translation>
    </message>
    <message>
        <source>Distribute vertically </source>
        <translation>竖向对齐 </translation>
    </message>
    <message>
        <source>Same height </source>
        <translation>高度对齐 </translation>
    </message>
    <message>
        <source>Same width </source>
        <translation>宽度对齐 </translation>
    </message>
    <message>
        <source>Align </source>
        <translation>对齐 </translation>
    </message>
    <message>
        <source>Bring to front </source>
        <translation>置顶 </translation>
    </message>
    <message>
        <source>Send to back </source>
        <translation>置底 </translation>
    </message>
    <message>
        <source>Group </source>
        <translation>组合 </translation>
    </message>
    <message>
        <source>Ungroup </source>
        <translation>解除组合 </translation>
    </message>
    <message>
        <source>Select </source>
        <translation>选择 </translation>
    </message>
    <message>
        <source>Line </source>
        <translation>线条 </translation>
    </message>
    <message>
        <source>Rectangle </source>
        <translation>矩形 </translation>
    </message>
    <message>
        <source>Rounded rectangle </source>
        <translation>圆角矩形 </translation>
    </message>
    <message>
        <source>Ellipse </source>
        <translation>圆形 </translation>
    </message>
    <message>
        <source>&amp;Polygon </source>
        <translation>多边(&amp;P) </translation>
    </message>
    <message>
        <source>Polyline </source>
        <translation>折线 </translation>
    </message>
    <message>
        <source>Curve </source>
        <translation>曲线 </translation>
    </message>
    <message>
        <source>Rotate </source>
        <translation>旋转 </translation>
    </message>
    <message>
        <source>Text </source>
        <translation>文本 </translation>
    </message>
    <message>
        <source>1D barcode </source>
        <translation>一维码 </translation>
    </message>
    <message>
        <source>2D barcode </source>
        <translation>二维条码 </translation>
    </message>
    <message>
        <source>Retail film </source>
        <translation>数字胶片 </translation>
    </message>
    <message>
        <source>Picture </source>
        <translation>图片 </translation>
    </message>
    <message>
        <source>&amp;Delete </source>
        <translation>删除(&amp;D) </translation>
    </message>
    <message>
        <source>Zoom in </source>
        <translation>放大 </translation>
    </message>
    <message>
        <source>Zoom out </source>
        <translation>缩小 </translation>
    </message>
    <message>
        <source>Copy </source>
        <translation>复制 </translation>
    </message>
    <message>
        <source>Paste </source>
        <translation>粘贴 </translation>
    </message>
    <message>
        <source>Cut </source>
        <translation>剪切 </translation>
    </message>
    <message>
        <source>&amp;File </source>
        <translation>文件(&amp;F) </translation>
    </message>
    <message>
        <source>&amp;Edit </source>
        <translation>编辑(&amp;E) </translation>
    </message>
    <message>
        <source>&amp;View </source>
        <translation>视图(&amp;V) </translation>
    </message>
    <message>
        <source>&amp;Design </source>
        <translation>设计(&amp;D) </translation>
    </message>
    <message>
        <source>&amp;Design elements </source>
        <translation>设计元素(&amp;D) </translation>
    </message>
    <message>
        <source>Arrange </source>
        <translation>设计排版 </translation>
    </message>
    <message>
        <source>&amp;Print </source>
        <translation>打印(&amp;P) </translation>
    </message>
    <message>
        <source>&amp;Window </source>
        <translation>窗口(&amp;W) </translation>
    </message>
    <message>
        <source>&amp;Help </source>
        <translation>帮助(&amp;H) </translation>
    </message>
    <message>
        <source>Edit </source>
        <translation>编辑 </translation>
    </message>
    <message>
        <source>Drawing </source>
        <translation>绘图 </translation>
    </message>
    <message>
        <source>Recent files</source>
        <translation>最近打开的文件</translation>
    </message>
    <message>
        <source>Fit in window </source>
        <translation>适合窗口 </translation>
    </message>
    <message>
        <source>Show the whole label in the window</source>
        <translation>整个标签显示在窗口中</translation>
    </message>
    <message>
        <source>Property panel</source>
        <translation>属性面板</translation>
    </message>
    <message>
        <source>&amp;User guide </source>
        <translation>用户指南(&amp;U) </translation>
    </message>
    <message>
        <source>Open the user guide</source>
        <translation>打开本地的用户指南</translation>
    </message>
    <message>
        <source>Design preview </source>
        <translation>设计预览 </translation>
    </message>
    <message>
        <source>Design preview</source>
        <translation>设计预览</translation>
    </message>
    <message>
        <source>Type the barcode content here </source>
        <translation>请在此处输入你要生成条码内容 </translation>
    </message>
    <message>
        <source>Barcode content </source>
        <translation>条码内容 </translation>
    </message>
    <message>
        <source>Text content </source>
        <translation>文字内容 </translation>
    </message>
    <message>
        <source>Content </source>
        <translation>内容 </translation>
    </message>
    <message>
        <source>The selected item has no text content</source>
        <translation>所选元素没有文字内容</translation>
    </message>
    <message>
        <source>Select a text or barcode item to edit its content here</source>
        <translation>选择文字或条码元素后在此编辑内容</translation>
    </message>
    <message>
        <source>Select a barcode item to edit its settings here</source>
        <translation>选择条码元素后在此编辑条码设置</translation>
    </message>
    <message>
        <source>Barcode content</source>
        <translation>条码内容</translation>
    </message>
    <message>
        <source>Barcode edit</source>
        <translation>条码编辑</translation>
    </message>
    <message>
        <source>Item properties</source>
        <translation>元素属性</translation>
    </message>
    <message>
        <source>File loaded</source>
        <translation>文件已打开</translation>
    </message>
    <message>
        <source>File saved</source>
        <translation>文件已保存</translation>
    </message>
    <message>
        <source>&amp;%1 %2</source>
        <translation>&amp;%1 %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>Marquetta</source>
        <translation>Marquetta</translation>
    </message>
    <message>
        <source>Cannot write file %1:
%2.</source>
        <translation>无法写入文件 %1：
%2。</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>保存图片</translation>
    </message>
    <message>
        <source>BMP (*.bmp);;PNG (*.png);;JPEG (*.jpg *.jpeg);;All files (*.*)</source>
        <translation>BMP (*.bmp);;PNG (*.png);;JPEG (*.jpg *.jpeg);;所有文件 (*.*)</translation>
    </message>
    <message>
        <source>Print grid and guides</source>
        <translation>打印网格和辅助线</translation>
    </message>
    <message>
        <source>Print, preview and export with the grid, stretch origins and selection frames, for proofs</source>
        <translation>打印、预览和导出时带上网格、拉伸原点和选择框，用于校样</translation>
    </message>
    <message>
        <source>The label cannot be printed.</source>
        <translation>无法打印该标签。</translation>
    </message>
    <message>
        <source>The label (%1 × %2 mm) is larger than the page (%3 × %4 mm) and will be cut off at the page&apos;s edges. Print it anyway?</source>
        <translation>标签 (%1 × %2 毫米) 大于页面 (%3 × %4 毫米)，超出页面边缘的部分将被裁掉。仍要打印吗？</translation>
    </message>
    <message>
        <source>The label cannot be printed on &quot;%1&quot;.</source>
        <translation>无法在“%1”上打印该标签。</translation>
    </message>
    <message>
        <source>Verify all barcodes</source>
        <translation>验证全部条码</translation>
    </message>
    <message>
        <source>Read back every barcode of the current label and list the results</source>
        <translation>读回当前标签上的每个条码并列出结果</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>另存为...</translation>
    </message>
    <message>
        <source>Save the label under a new name</source>
        <translation>以新的名称保存标签</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>恢复</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Cannot read file %1:
%2.</source>
        <translation>无法读取文件 %1：
%2。</translation>
    </message>
    <message>
        <source>Recover label</source>
        <translation>恢复标签</translation>
    </message>
    <message>
        <source>When Marquetta last ended abnormally, label &apos;%1&apos; had unsaved changes (saved automatically at %2).
Open: recover the label; Discard: delete the recovery copy; Ignore: ask again next time.</source>
        <translation>上次未正常退出时, 标签 &apos;%1&apos; 有未保存的修改 (%2 自动保存)。
打开: 恢复该标签; 丢弃: 删除恢复副本; 忽略: 下次再问。</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>修改 %1</translation>
    </message>
    <message>
        <source>Bring %1 to front</source>
        <translation>置顶 %1</translation>
    </message>
    <message>
        <source>Send %1 to back</source>
        <translation>置底 %1</translation>
    </message>
    <message>
        <source>Align</source>
        <translation>对齐</translation>
    </message>
    <message>
        <source>Paste %1</source>
        <translation>粘贴 %1</translation>
    </message>
    <message>
        <source>Label position</source>
        <translation>标签位置</translation>
    </message>
    <message>
        <source>Label Stock...</source>
        <translation>标签设置...</translation>
    </message>
    <message>
        <source>Choose the label stock (roll or sheet) and the label size</source>
        <translation>选择标签纸 (卷装或单张纸) 和标签尺寸</translation>
    </message>
    <message>
        <source>Printer Calibration...</source>
        <translation>打印机校准...</translation>
    </message>
    <message>
        <source>Set the printer&apos;s offset and scale correction, print the calibration page</source>
        <translation>设置打印机的偏移和缩放校正，打印校准页</translation>
    </message>
    <message>
        <source>Print label outlines (test print)</source>
        <translation>打印标签轮廓 (测试打印)</translation>
    </message>
    <message>
        <source>Print crop marks</source>
        <translation>打印裁切标记</translation>
    </message>
    <message>
        <source>Print mirrored</source>
        <translation>镜像打印</translation>
    </message>
    <message>
        <source>Align barcodes to printer dots</source>
        <translation>条码对齐打印点</translation>
    </message>
    <message>
        <source>Rulers in millimetres</source>
        <translation>标尺以毫米显示</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Print anyway?</source>
        <translation>仍然打印吗?</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>全选 </translation>
    </message>
    <message>
        <source>Select every item on the label</source>
        <translation>选择标签上的全部元素</translation>
    </message>
    <message>
        <source>Rotate 90° &amp;Left</source>
        <translation>向左旋转 90°</translation>
    </message>
    <message>
        <source>Rotate 90° &amp;Right</source>
        <translation>向右旋转 90°</translation>
    </message>
    <message>
        <source>Rotate 18&amp;0°</source>
        <translation>旋转 180°</translation>
    </message>
    <message>
        <source>Flip &amp;Horizontally</source>
        <translation>水平翻转</translation>
    </message>
    <message>
        <source>Flip &amp;Vertically</source>
        <translation>垂直翻转</translation>
    </message>
    <message>
        <source>&amp;Centre Across the Label</source>
        <translation>在标签上水平居中</translation>
    </message>
    <message>
        <source>Centre &amp;Down the Label</source>
        <translation>在标签上垂直居中</translation>
    </message>
    <message>
        <source>&amp;Arrange</source>
        <translation>排列(&amp;A) </translation>
    </message>
    <message>
        <source>Rotate %1</source>
        <translation>旋转 %1</translation>
    </message>
    <message>
        <source>Flip %1 horizontally</source>
        <translation>水平翻转 %1</translation>
    </message>
    <message>
        <source>Flip %1 vertically</source>
        <translation>垂直翻转 %1</translation>
    </message>
    <message>
        <source>Centre %1</source>
        <translation>居中 %1</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>几何</translation>
    </message>
    <message>
        <source>W</source>
        <translation>宽</translation>
    </message>
    <message>
        <source>H</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>角度</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>毫米</translation>
    </message>
    <message>
        <source>in</source>
        <translation>英寸</translation>
    </message>
    <message>
        <source>Snap with guides</source>
        <translation>吸附与参考线</translation>
    </message>
    <message>
        <source>These barcodes cannot be encoded and will be left out:
%1

</source>
        <translation>这些条码无法编码，不会出现在输出中：
%1

</translation>
    </message>
    <message>
        <source>These barcodes are outside their standard sizes and may scan badly:
%1

</source>
        <translation>这些条码不符合标准尺寸，可能难以扫描：
%1

</translation>
    </message>
    <message>
        <source>Continue anyway?</source>
        <translation>仍要继续吗？</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) selected</source>
        <translation>
            <numerusform>已选择 %n 个元素</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MergeCheck</name>
    <message>
        <source>record %1, %2: %3</source>
        <translation>记录 %1，%2：%3</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文本</translation>
    </message>
    <message>
        <source>1D barcode</source>
        <translation>一维条码</translation>
    </message>
    <message>
        <source>2D barcode</source>
        <translation>二维条码</translation>
    </message>
    <message>
        <source>product barcode</source>
        <translation>商品条码</translation>
    </message>
    <message>
        <source>records %1, %2: %3</source>
        <translation>记录 %1，%2：%3</translation>
    </message>
    <message>
        <source>text does not fit its box: it needs %1 × %2 mm, the box is %3 × %4 mm</source>
        <translation>文本超出文本框：需要 %1 × %2 毫米，文本框为 %3 × %4 毫米</translation>
    </message>
    <message numerus="yes">
        <source>%n column(s), the header has %1</source>
        <translation>
            <numerusform>%n 列，表头有 %1 列</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MergeController</name>
    <message>
        <source>Da&amp;ta</source>
        <translation>数据(&amp;T) </translation>
    </message>
    <message>
        <source>Data source and counters...</source>
        <translation>数据源和计数器...</translation>
    </message>
    <message>
        <source>Check all records</source>
        <translation>检查全部记录</translation>
    </message>
    <message>
        <source>Print records...</source>
        <translation>按记录打印...</translation>
    </message>
    <message>
        <source>Export records to PDF...</source>
        <translation>按记录导出 PDF...</translation>
    </message>
    <message>
        <source>Export records as pictures...</source>
        <translation>按记录导出图片...</translation>
    </message>
    <message>
        <source>Export records as films...</source>
        <translation>按记录导出胶片...</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>记录 </translation>
    </message>
    <message>
        <source>Data</source>
        <translation>数据</translation>
    </message>
    <message>
        <source>The data source cannot be read:
%1</source>
        <translation>无法读取数据源:
%1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Checking records...</source>
        <translation>正在检查记录...</translation>
    </message>
    <message>
        <source>There are no records left to write.</source>
        <translation>没有可输出的记录。</translation>
    </message>
    <message>
        <source>The output failed; no file was written:
%1</source>
        <translation>输出失败,未写入任何文件:
%1</translation>
    </message>
    <message>
        <source>Cancelled; no file was written</source>
        <translation>已取消,未写入任何文件</translation>
    </message>
    <message>
        <source>Unknown field name &quot;%1&quot;</source>
        <translation>未知字段名 &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Printing...</source>
        <translation>正在打印...</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>Exporting PDF...</source>
        <translation>正在导出 PDF...</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>保存图片</translation>
    </message>
    <message>
        <source>PNG (*.png);;BMP (*.bmp);;JPEG (*.jpg *.jpeg);;All files (*.*)</source>
        <translation>PNG (*.png);;BMP (*.bmp);;JPEG (*.jpg *.jpeg);;所有文件 (*.*)</translation>
    </message>
    <message>
        <source>Exporting pictures...</source>
        <translation>正在导出图片...</translation>
    </message>
    <message>
        <source>Choose the film folder, format and naming</source>
        <translation>选择胶片文件夹、格式和命名</translation>
    </message>
    <message>
        <source>Exporting films...</source>
        <translation>正在导出胶片...</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more problem(s)</source>
        <translation>
            <numerusform>……另有 %n 个问题</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) have problems; nothing has been written yet:

%1

Skip these records and go on?</source>
        <translation>
            <numerusform>%n 条记录有问题,尚未输出任何内容:

%1

跳过这些记录继续输出吗?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n record(s) passed the check.</source>
        <translation>
            <numerusform>%n 条记录全部检查通过。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n film file(s) written</source>
        <translation>
            <numerusform>已写入 %n 个胶片文件</numerusform>
        </translation>
    </message>
    <message>
        <source>EPS (*.eps);;PDF (*.pdf);;SVG (*.svg);;EMF (*.emf);;BMP (*.bmp);;PCX (*.pcx);;GIF (*.gif);;TIF (*.tif);;TXT (*.txt)</source>
        <translation>EPS (*.eps);;PDF (*.pdf);;SVG (*.svg);;EMF (*.emf);;BMP (*.bmp);;PCX (*.pcx);;GIF (*.gif);;TIF (*.tif);;TXT (*.txt)</translation>
    </message>
</context>
<context>
    <name>MergeRun</name>
    <message>
        <source>the output cannot start</source>
        <translation>无法开始输出</translation>
    </message>
    <message>
        <source>page %1 cannot be started</source>
        <translation>无法开始第 %1 页</translation>
    </message>
    <message>
        <source>the output did not finish</source>
        <translation>输出未能完成</translation>
    </message>
    <message>
        <source>the label is empty</source>
        <translation>标签为空</translation>
    </message>
    <message>
        <source>cannot write in the folder %1</source>
        <translation>无法在文件夹 %1 中写入</translation>
    </message>
    <message>
        <source>cannot move the picture into place as %1</source>
        <translation>无法把图片移到 %1</translation>
    </message>
    <message>
        <source>cannot create the folder %1</source>
        <translation>无法创建文件夹 %1</translation>
    </message>
    <message>
        <source>%1 records × %2 copies are more than %3 labels in one run</source>
        <translation>%1 条记录 × %2 份超过了一次运行最多 %3 张标签</translation>
    </message>
</context>
<context>
    <name>MergeSettingsCommand</name>
    <message>
        <source>Change data settings</source>
        <translation>更改数据设置</translation>
    </message>
</context>
<context>
    <name>MoveShapeCommand</name>
    <message>
        <source>Move %1</source>
        <translation>移动 %1</translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>No picture file given</source>
        <translation>未指定图片文件</translation>
    </message>
    <message>
        <source>The file does not exist or cannot be read</source>
        <translation>文件不存在或无法读取</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>不是普通文件</translation>
    </message>
    <message>
        <source>The file is too large (over 512 MB)</source>
        <translation>文件太大（超过 512 MB）</translation>
    </message>
    <message>
        <source>Cannot read the picture&apos;s size; not a recognised picture</source>
        <translation>无法读取图片尺寸，不是可识别的图片</translation>
    </message>
    <message>
        <source>The picture is too large (%1 × %2 pixels, the limit is 100 million pixels)</source>
        <translation>图片太大（%1 × %2 像素，上限为一亿像素）</translation>
    </message>
    <message>
        <source>Not a recognised picture format</source>
        <translation>不是可识别的图片格式</translation>
    </message>
</context>
<context>
    <name>PictureResolutionDialog</name>
    <message>
        <source>Export image</source>
        <translation>导出位图</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>分辨率:</translation>
    </message>
    <message>
        <source>%1 dpi (%2 × %3 pixels)</source>
        <translation>%1 dpi (%2 × %3 像素)</translation>
    </message>
    <message>
        <source>%1 dpi (too large)</source>
        <translation>%1 dpi (过大)</translation>
    </message>
    <message>
        <source>The whole label is exported; 1 unit = 1 point (1/72 inch).</source>
        <translation>标签整体导出，1 个单位 = 1 点 (1/72 英寸)。</translation>
    </message>
</context>
<context>
    <name>PropertyBrowser</name>
    <message>
        <source>Property</source>
        <translation>属性</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
</context>
<context>
    <name>PropertyDisplayNames</name>
    <message>
        <source>Object name</source>
        <translation>对象名称</translation>
    </message>
    <message>
        <source>Line colour</source>
        <translation>线条颜色</translation>
    </message>
    <message>
        <source>Fill colour</source>
        <translation>填充颜色</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>宽度</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高度</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>字体</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>内容</translation>
    </message>
    <message>
        <source>Barcode type</source>
        <translation>条码类型</translation>
    </message>
    <message>
        <source>Bars</source>
        <translation>条色</translation>
    </message>
    <message>
        <source>Spaces</source>
        <translation>空色</translation>
    </message>
    <message>
        <source>Picture file</source>
        <translation>图片文件</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>对象</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>图形</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>组合</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文本</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>1D barcode</source>
        <translation>一维码</translation>
    </message>
    <message>
        <source>2D barcode</source>
        <translation>二维条码</translation>
    </message>
    <message>
        <source>Retail film</source>
        <translation>数字胶片</translation>
    </message>
    <message>
        <source>Shrink to fit</source>
        <translation>缩小文字以适应</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Database password</source>
        <translation>数据库密码</translation>
    </message>
    <message>
        <source>Password of %1@%2:</source>
        <translation>%1@%2 的密码:</translation>
    </message>
</context>
<context>
    <name>RecentFiles</name>
    <message>
        <source>Clear list</source>
        <translation>清除列表</translation>
    </message>
</context>
<context>
    <name>RecordPreview</name>
    <message>
        <source>Record </source>
        <translation>记录 </translation>
    </message>
    <message>
        <source>First record previewed</source>
        <translation>预览的第一条记录</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>数据</translation>
    </message>
    <message>
        <source>Cannot preview the records:
%1</source>
        <translation>无法预览记录:
%1</translation>
    </message>
    <message>
        <source> Records %1–%2 previewed </source>
        <translation> 预览记录 %1–%2 </translation>
    </message>
</context>
<context>
    <name>RecordRunDialog</name>
    <message>
        <source>Output by record</source>
        <translation>按记录输出</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>记录</translation>
    </message>
    <message>
        <source>to</source>
        <translation>至</translation>
    </message>
    <message>
        <source>Copies per record:</source>
        <translation>每条记录份数:</translation>
    </message>
    <message numerus="yes">
        <source>All %n record(s)</source>
        <translation>
            <numerusform>全部 %n 条记录</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RectLikeItem</name>
    <message>
        <source>rectangle</source>
        <translation>矩形</translation>
    </message>
</context>
<context>
    <name>RemoveShapeCommand</name>
    <message>
        <source>Delete %1</source>
        <translation>删除 %1</translation>
    </message>
</context>
<context>
    <name>ResizeShapeCommand</name>
    <message>
        <source>Resize %1</source>
        <translation>缩放 %1</translation>
    </message>
</context>
<context>
    <name>RotateShapeCommand</name>
    <message>
        <source>Rotate %1</source>
        <translation>旋转 %1</translation>
    </message>
</context>
<context>
    <name>SetStockCommand</name>
    <message>
        <source>Label Stock %1</source>
        <translation>标签纸 %1</translation>
    </message>
</context>
<context>
    <name>SheetPlacePicker</name>
    <message>
        <source>Start position</source>
        <translation>起始标签位置</translation>
    </message>
    <message>
        <source>Click the place where printing starts; the places before it count as used</source>
        <translation>单击打印开始的标签位置; 之前的位置视为已用</translation>
    </message>
    <message>
        <source>Place %1 of %2</source>
        <translation>第 %1 个标签位置, 共 %2 个</translation>
    </message>
</context>
<context>
    <name>SheetPrintTab</name>
    <message>
        <source>Label position</source>
        <translation>标签位置</translation>
    </message>
    <message>
        <source>The copies are the places from the start position to the end of the sheet, so that one full sheet comes out</source>
        <translation>份数为从起始位置到本张末尾的标签数, 打印出一整张</translation>
    </message>
    <message>
        <source>Start at label %1 (click to choose):</source>
        <translation>从第 %1 个标签开始 (单击选择):</translation>
    </message>
    <message numerus="yes">
        <source>Fill the sheet (%n copies)</source>
        <translation>
            <numerusform>填满本张 (%n 份)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StockDialog</name>
    <message>
        <source>Label Stock</source>
        <translation>标签设置</translation>
    </message>
    <message>
        <source>Search stock (name or size)</source>
        <translation>搜索标签 (名称或尺寸)</translation>
    </message>
    <message>
        <source>Roll (one label a page)</source>
        <translation>卷装 (每页一张)</translation>
    </message>
    <message>
        <source>Sheet (several labels)</source>
        <translation>单张纸 (多张标签)</translation>
    </message>
    <message>
        <source>Millimetres</source>
        <translation>毫米</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>英寸</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>Rounded rectangle</source>
        <translation>圆角矩形</translation>
    </message>
    <message>
        <source>Ellipse / round</source>
        <translation>椭圆 / 圆形</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>标签</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名称:</translation>
    </message>
    <message>
        <source>Kind:</source>
        <translation>类型:</translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation>单位:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>宽度:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>高度:</translation>
    </message>
    <message>
        <source>Shape:</source>
        <translation>形状:</translation>
    </message>
    <message>
        <source>Corner radius:</source>
        <translation>圆角半径:</translation>
    </message>
    <message>
        <source>Roll</source>
        <translation>卷装</translation>
    </message>
    <message>
        <source>Gap between labels:</source>
        <translation>标签间隙:</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>纸张</translation>
    </message>
    <message>
        <source>Paper width:</source>
        <translation>纸张宽度:</translation>
    </message>
    <message>
        <source>Paper height:</source>
        <translation>纸张高度:</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>列数:</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>行数:</translation>
    </message>
    <message>
        <source>Left offset:</source>
        <translation>左边距:</translation>
    </message>
    <message>
        <source>Top offset:</source>
        <translation>上边距:</translation>
    </message>
    <message>
        <source>Horizontal pitch:</source>
        <translation>水平间距:</translation>
    </message>
    <message>
        <source>Vertical pitch:</source>
        <translation>垂直间距:</translation>
    </message>
    <message>
        <source>Keep as my stock</source>
        <translation>保存到我的标签</translation>
    </message>
    <message>
        <source> in</source>
        <translation> 英寸</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> 毫米</translation>
    </message>
    <message>
        <source>The labels do not fit on the paper</source>
        <translation>标签超出纸张范围</translation>
    </message>
    <message>
        <source>Marquetta</source>
        <translation>Marquetta</translation>
    </message>
    <message>
        <source>Enter a name for the stock first.</source>
        <translation>请先为标签输入一个名称。</translation>
    </message>
    <message>
        <source>Cannot read my stocks %1:
%2</source>
        <translation>无法读取我的标签 %1:
%2</translation>
    </message>
    <message>
        <source>Cannot save my stocks %1:
%2</source>
        <translation>无法保存我的标签 %1:
%2</translation>
    </message>
</context>
<context>
    <name>StockPreview</name>
    <message>
        <source>Invalid label size</source>
        <translation>无效的标签尺寸</translation>
    </message>
</context>
<context>
    <name>UnGroupShapeCommand</name>
    <message>
        <source>Ungroup</source>
        <translation>取消编组</translation>
    </message>
</context>
<context>
    <name>Verification</name>
    <message>
        <source>In data mode this symbology carries ASCII only; other characters read back garbled</source>
        <translation>数据模式下此码制只能承载 ASCII 字符，非 ASCII 字符会被读成乱码</translation>
    </message>
    <message>
        <source>Too few digits: EAN-13 needs 12 or 13 digits; 5 or fewer make an add-on</source>
        <translation>数字太少：EAN-13 需要 12 或 13 位数字，5 位以内会成为附加码</translation>
    </message>
    <message>
        <source>This film format is not a picture</source>
        <translation>此胶片格式不是图形</translation>
    </message>
    <message>
        <source>The film file cannot be read as a picture</source>
        <translation>无法把胶片文件读成图像</translation>
    </message>
    <message>
        <source>The reader reads only the linear part of composite symbols</source>
        <translation>识读器只能读出组合码的线性部分</translation>
    </message>
    <message>
        <source>The reader does not support this symbology</source>
        <translation>识读器不支持此码制</translation>
    </message>
    <message>
        <source>The reader cannot read GS1 DataBar Expanded holding only (01)</source>
        <translation>识读器读不出只含 (01) 的 GS1 DataBar 扩展码</translation>
    </message>
    <message>
        <source>Readable, content matches</source>
        <translation>可读，内容一致</translation>
    </message>
    <message>
        <source>Readable, but reads differently: %1</source>
        <translation>可读，但读出的内容不同：%1</translation>
    </message>
    <message>
        <source>Unreadable</source>
        <translation>无法识读</translation>
    </message>
    <message>
        <source>Cannot be verified (%1)</source>
        <translation>无法验证（%1）</translation>
    </message>
    <message>
        <source>Content cannot be carried: %1</source>
        <translation>内容无法承载：%1</translation>
    </message>
    <message>
        <source>Encoding failed: %1</source>
        <translation>编码失败：%1</translation>
    </message>
    <message>
        <source>Contrast %1 (%2%)</source>
        <translation>对比度 %1（%2%）</translation>
    </message>
    <message>
        <source>, bars lighter than spaces</source>
        <translation>，条色比空色浅</translation>
    </message>
    <message>
        <source>, bars too light or spaces too dark</source>
        <translation>，条色过浅或空色过深</translation>
    </message>
    <message>
        <source>; </source>
        <translation>；</translation>
    </message>
    <message>
        <source>Unreadable: %1</source>
        <translation>无法识读：%1</translation>
    </message>
    <message>
        <source>Readable, but at risk: %1</source>
        <translation>可读，但有风险：%1</translation>
    </message>
    <message>
        <source>modules of only %1 printer dots (%2 dpi); at least 2 are needed</source>
        <translation>模块只有 %1 个打印点（%2 dpi），至少应为 2 个点</translation>
    </message>
</context>
<context>
    <name>VerificationStatus</name>
    <message>
        <source>Expected: %1</source>
        <translation>应读出：%1</translation>
    </message>
    <message>
        <source>Read: %1</source>
        <translation>实际读出：%1</translation>
    </message>
    <message>
        <source> (%1 more)</source>
        <translation>（另有 %1 项）</translation>
    </message>
</context>
<context>
    <name>VerifyAllDialog</name>
    <message>
        <source>Verify all barcodes</source>
        <translation>验证全部条码</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>条码</translation>
    </message>
    <message>
        <source>Symbology</source>
        <translation>码制</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>应读出</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>实际读出</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>对比度</translation>
    </message>
    <message>
        <source>Verify again</source>
        <translation>重新验证</translation>
    </message>
    <message>
        <source>Verifying barcodes...</source>
        <translation>正在验证条码...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>No label is open.</source>
        <translation>没有打开的标签。</translation>
    </message>
    <message>
        <source>This label has no barcodes: there is nothing to verify.</source>
        <translation>此标签上没有条码，没有可验证的内容。</translation>
    </message>
    <message>
        <source>all pass.</source>
        <translation>全部通过。</translation>
    </message>
    <message>
        <source>Cancelled: the other records were not checked.</source>
        <translation>已取消: 其余记录未检查。</translation>
    </message>
    <message numerus="yes">
        <source>all %n record(s) pass: %1</source>
        <translation>
            <numerusform>%n 条记录全部通过: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) with problems (records %1): %2</source>
        <translation>
            <numerusform>%n 条记录有问题(第 %1 条): %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n barcode(s) pass verification.</source>
        <translation>
            <numerusform>%n 个条码全部通过验证。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n barcode(s) have problems.</source>
        <translation>
            <numerusform>%n 个条码中 %1 个有问题。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Checked %n barcode(s) on %1 records (of %2): </source>
        <translation>
            <numerusform>已检查 %1 条记录(共 %2 条)上的 %n 个条码: </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) with problems (records %1).</source>
        <translation>
            <numerusform>%n 条记录有问题(第 %1 条)。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ZplPrintersDialog</name>
    <message>
        <source>ZPL Printers</source>
        <translation>ZPL 打印机</translation>
    </message>
    <message>
        <source>Checked printers are sent the ZPL label language as it is (thermal label printers); barcodes print at the printer&apos;s own resolution.</source>
        <translation>勾选的打印机直接接收 ZPL 标签语言 (热敏标签打印机), 条码以打印机自身的分辨率打印。</translation>
    </message>
    <message>
        <source>Cannot read the print system&apos;s printers: %1</source>
        <translation>无法读取打印系统的打印机: %1</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>打印机</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>说明</translation>
    </message>
    <message>
        <source>Sends ZPL</source>
        <translation>发送 ZPL</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>分辨率</translation>
    </message>
    <message>
        <source>(no longer in the print system)</source>
        <translation>(打印系统中已没有此打印机)</translation>
    </message>
    <message>
        <source>This printer&apos;s driver is for a ZPL printer: it is always sent ZPL</source>
        <translation>此打印机的驱动程序为 ZPL 打印机, 总是发送 ZPL</translation>
    </message>
    <message>
        <source>Resolution of %1</source>
        <translation>%1 的分辨率</translation>
    </message>
    <message>
        <source>%1 dpi</source>
        <translation>%1 dpi</translation>
    </message>
</context>
<context>
    <name>desginDialog</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>Basic settings</source>
        <translation>基础设置</translation>
    </message>
    <message>
        <source>Barcode:</source>
        <translation>条码：</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>文件：</translation>
    </message>
    <message>
        <source>Colours:</source>
        <translation>颜色：</translation>
    </message>
    <message>
        <source>Bars</source>
        <translation>条色</translation>
    </message>
    <message>
        <source>Spaces</source>
        <translation>空色</translation>
    </message>
    <message>
        <source>Scale:</source>
        <translation>系数：</translation>
    </message>
    <message>
        <source>Reduct. (%):</source>
        <translation>减少量(%)：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Export film</source>
        <translation>导出数字胶片</translation>
    </message>
    <message>
        <source>Other settings</source>
        <translation>其它设置</translation>
    </message>
    <message>
        <source>CMYK</source>
        <translation>CMYK</translation>
    </message>
    <message>
        <source>GS1 parentheses</source>
        <translation>GS1体系</translation>
    </message>
    <message>
        <source>GS1 check</source>
        <translation>GS1检查</translation>
    </message>
    <message>
        <source> Mode:</source>
        <translation> 模式：</translation>
    </message>
    <message>
        <source>Show text</source>
        <translation>显示文字</translation>
    </message>
    <message>
        <source>Quiet zones</source>
        <translation>静区</translation>
    </message>
    <message>
        <source>Left/right:</source>
        <translation>左右：</translation>
    </message>
    <message>
        <source>Top/bottom:</source>
        <translation>上下：</translation>
    </message>
    <message>
        <source>Border:</source>
        <translation>边框设置：</translation>
    </message>
    <message>
        <source>Font:</source>
        <translation>字体：</translation>
    </message>
    <message>
        <source>Font size:</source>
        <translation>字体大小：</translation>
    </message>
</context>
<context>
    <name>jpDialog</name>
    <message>
        <source>Retail barcode film for industrial printing</source>
        <translation>商品条码工业印刷数字胶片设计</translation>
    </message>
    <message>
        <source>Basic settings</source>
        <translation>基本设置</translation>
    </message>
    <message>
        <source>Indicator:</source>
        <translation>指示符：</translation>
    </message>
    <message>
        <source>Number:</source>
        <translation>条码号：</translation>
    </message>
    <message>
        <source>Colours:</source>
        <translation>颜色设置：</translation>
    </message>
    <message>
        <source>Bars</source>
        <translation>条色</translation>
    </message>
    <message>
        <source>Spaces</source>
        <translation>空色</translation>
    </message>
    <message>
        <source>Font:</source>
        <translation>字体类型：</translation>
    </message>
    <message>
        <source>Font size:</source>
        <translation>字体大小：</translation>
    </message>
    <message>
        <source>Show text</source>
        <translation>显示文字</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>条码类型：</translation>
    </message>
    <message>
        <source>Scale:</source>
        <translation>放大系数：</translation>
    </message>
    <message>
        <source>Film format:</source>
        <translation>胶片格式：</translation>
    </message>
    <message>
        <source>Reduct. (%):</source>
        <translation>减少量(%)：</translation>
    </message>
    <message>
        <source>Other settings</source>
        <translation>其它设置</translation>
    </message>
    <message>
        <source>CMYK</source>
        <translation>CMYK颜色模式</translation>
    </message>
    <message>
        <source> Data mode:</source>
        <translation> 数据模式：</translation>
    </message>
    <message>
        <source>GS1 no check</source>
        <translation>GS1模式检查</translation>
    </message>
    <message>
        <source>GS1 parentheses</source>
        <translation>GS1体系</translation>
    </message>
    <message>
        <source>Quiet zones</source>
        <translation>静区设置</translation>
    </message>
    <message>
        <source>Left/right:</source>
        <translation>左右空白区：</translation>
    </message>
    <message>
        <source>Top/bottom:</source>
        <translation>上下空白区：</translation>
    </message>
    <message>
        <source>Border:</source>
        <translation>周边框设置：</translation>
    </message>
    <message>
        <source>Border width:</source>
        <translation>边框宽度：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Export film</source>
        <translation>导出数字胶片</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>文本标签</translation>
    </message>
    <message>
        <source>EAN-13</source>
        <translation>EAN-13</translation>
    </message>
    <message>
        <source>ITF-14</source>
        <translation>ITF-14</translation>
    </message>
    <message>
        <source>Retail barcode films always show the human-readable text</source>
        <translation>商品条码胶片总是印有条码文字</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>另存为</translation>
    </message>
</context>
<context>
    <name>textDialog</name>
    <message>
        <source>Text content</source>
        <translation>文字内容</translation>
    </message>
    <message>
        <source>Font:</source>
        <translation>字体类型：</translation>
    </message>
    <message>
        <source>Colours:</source>
        <translation>颜色设置：</translation>
    </message>
    <message>
        <source>Choose the text colour</source>
        <translation>选择字体颜色</translation>
    </message>
    <message>
        <source>Font size:</source>
        <translation>字体大小设置：</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>文字内容：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Shrink text to fit its box</source>
        <translation>缩小文字以适应方框</translation>
    </message>
</context>
<context>
    <name>tmDialog</name>
    <message>
        <source>1D barcode film for industrial printing</source>
        <translation>一维条码工业印刷数字胶片设计</translation>
    </message>
    <message>
        <source>Basic settings</source>
        <translation>基本设置</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>条码类型：</translation>
    </message>
    <message>
        <source>File type:</source>
        <translation>文件类型：</translation>
    </message>
    <message>
        <source>Scale:</source>
        <translation>放大系数：</translation>
    </message>
    <message>
        <source>Font:</source>
        <translation>字体类型：</translation>
    </message>
    <message>
        <source>Show text</source>
        <translation>是否显示文字</translation>
    </message>
    <message>
        <source>Font size:</source>
        <translation>字体大小设置：</translation>
    </message>
    <message>
        <source>Colours:</source>
        <translation>颜色设置：</translation>
    </message>
    <message>
        <source>Bars</source>
        <translation>条色</translation>
    </message>
    <message>
        <source>Spaces</source>
        <translation>空色</translation>
    </message>
    <message>
        <source>Content:</source>
        <translation>条码内容：</translation>
    </message>
    <message>
        <source>Other settings</source>
        <translation>其它设置</translation>
    </message>
    <message>
        <source>CMYK</source>
        <translation>CMYK颜色模式</translation>
    </message>
    <message>
        <source>Quiet zones</source>
        <translation>设置静区</translation>
    </message>
    <message>
        <source>Reduction (%):</source>
        <translation>条宽减少量(%)：</translation>
    </message>
    <message>
        <source>Left/right:</source>
        <translation>左右空白区：</translation>
    </message>
    <message>
        <source>Top/bottom:</source>
        <translation>上下空白区：</translation>
    </message>
    <message>
        <source>Border:</source>
        <translation>边框设置：</translation>
    </message>
    <message>
        <source>Border width:</source>
        <translation>边框宽度：</translation>
    </message>
    <message>
        <source> Data mode:</source>
        <translation> 数据模式：</translation>
    </message>
    <message>
        <source>GS1 no check</source>
        <translation>GS1模式检查</translation>
    </message>
    <message>
        <source>GS1 parentheses</source>
        <translation>GS1体系</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source> Close</source>
        <translation> 关闭</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出条码</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>文本标签</translation>
    </message>
    <message>
        <source>Code 11</source>
        <translation>Code 11</translation>
    </message>
    <message>
        <source>2 of 5 Standard (Matrix) </source>
        <translation>标准 25 码 (矩阵 25 码) </translation>
    </message>
    <message>
        <source>2 of 5 Interleaved</source>
        <translation>交叉 25 码</translation>
    </message>
    <message>
        <source>2 of 5 IATA </source>
        <translation>IATA 25 码 </translation>
    </message>
    <message>
        <source>2 of 5 Data Logic</source>
        <translation>Data Logic 25 码</translation>
    </message>
    <message>
        <source>2 of 5 Industrial</source>
        <translation>工业 25 码</translation>
    </message>
    <message>
        <source>Code 39 </source>
        <translation>Code 39 </translation>
    </message>
    <message>
        <source>Extended Code 39</source>
        <translation>扩展 Code 39</translation>
    </message>
    <message>
        <source>EAN-13</source>
        <translation>EAN-13</translation>
    </message>
    <message>
        <source>EAN + Check Digit</source>
        <translation>EAN (含校验位)</translation>
    </message>
    <message>
        <source>GS1-128</source>
        <translation>GS1-128</translation>
    </message>
    <message>
        <source>Codabar</source>
        <translation>Codabar (库德巴码)</translation>
    </message>
    <message>
        <source>Code 128</source>
        <translation>Code 128</translation>
    </message>
    <message>
        <source>Deutsche Post Leitcode</source>
        <translation>德国邮政 Leitcode</translation>
    </message>
    <message>
        <source>Deutsche Post Identcode </source>
        <translation>德国邮政 Identcode </translation>
    </message>
    <message>
        <source>Code 93 </source>
        <translation>Code 93 </translation>
    </message>
    <message>
        <source>Flattermarken</source>
        <translation>Flattermarken 标记码</translation>
    </message>
    <message>
        <source>GS1 DataBar Omnidirectional</source>
        <translation>GS1 DataBar 全向式</translation>
    </message>
    <message>
        <source>GS1 DataBar Limited</source>
        <translation>GS1 DataBar 限定式</translation>
    </message>
    <message>
        <source>GS1 DataBar Expanded</source>
        <translation>GS1 DataBar 扩展式</translation>
    </message>
    <message>
        <source>Telepen Alpha</source>
        <translation>Telepen 字母数字码</translation>
    </message>
    <message>
        <source>UPC-A</source>
        <translation>UPC-A</translation>
    </message>
    <message>
        <source>UPC-A + Check Digit</source>
        <translation>UPC-A (含校验位)</translation>
    </message>
    <message>
        <source>UPC-E </source>
        <translation>UPC-E </translation>
    </message>
    <message>
        <source>UPC-E + Check Digit</source>
        <translation>UPC-E (含校验位)</translation>
    </message>
    <message>
        <source>USPS (U.S. Postal Service) POSTNET</source>
        <translation>美国邮政 (USPS) POSTNET</translation>
    </message>
    <message>
        <source>MSI Plessey</source>
        <translation>MSI Plessey 码</translation>
    </message>
    <message>
        <source>Facing Identification Mark</source>
        <translation>美国邮政 FIM 识别标记</translation>
    </message>
    <message>
        <source>LOGMARS</source>
        <translation>LOGMARS</translation>
    </message>
    <message>
        <source>Pharmacode One-Track</source>
        <translation>单轨药品码 (Pharmacode)</translation>
    </message>
    <message>
        <source>Pharmazentralnummer</source>
        <translation>德国药品中央编号 (PZN)</translation>
    </message>
    <message>
        <source>Code 128 (Subset B) </source>
        <translation>Code 128 (B 字符集) </translation>
    </message>
    <message>
        <source>Australia Post Standard Customer</source>
        <translation>澳大利亚邮政标准客户码</translation>
    </message>
    <message>
        <source>Australia Post Redirection</source>
        <translation>澳大利亚邮政转寄码</translation>
    </message>
    <message>
        <source>ISBN</source>
        <translation>ISBN (国际标准书号)</translation>
    </message>
    <message>
        <source>Royal Mail 4 State</source>
        <translation>英国皇家邮政四态码</translation>
    </message>
    <message>
        <source>EAN-14</source>
        <translation>EAN-14</translation>
    </message>
    <message>
        <source>Vehicle Identification Number </source>
        <translation>车辆识别码 (VIN) </translation>
    </message>
    <message>
        <source>SSCC-18(NVE-18)</source>
        <translation>SSCC-18 (NVE-18) 系列货运包装箱代码</translation>
    </message>
    <message>
        <source>Japanese Postal Code</source>
        <translation>日本邮政码</translation>
    </message>
    <message>
        <source>Korea Post </source>
        <translation>韩国邮政码 </translation>
    </message>
    <message>
        <source>USPS PLANET</source>
        <translation>美国邮政 PLANET</translation>
    </message>
    <message>
        <source>USPS Intelligent Mail (OneCode)</source>
        <translation>美国邮政智能邮件码 (OneCode)</translation>
    </message>
    <message>
        <source>UK Plessey</source>
        <translation>英国 Plessey 码</translation>
    </message>
    <message>
        <source>Telepen Numeric</source>
        <translation>Telepen 数字码</translation>
    </message>
    <message>
        <source>ITF-14</source>
        <translation>ITF-14</translation>
    </message>
    <message>
        <source>Dutch Post KIX Code</source>
        <translation>荷兰邮政 KIX 码</translation>
    </message>
    <message>
        <source>DAFT Code </source>
        <translation>DAFT 码 </translation>
    </message>
    <message>
        <source>DPD Code</source>
        <translation>DPD 码</translation>
    </message>
    <message>
        <source>BARCODE_HIBC_128 </source>
        <translation>HIBC Code 128 </translation>
    </message>
    <message>
        <source>BARCODE_HIBC_39</source>
        <translation>HIBC Code 39</translation>
    </message>
    <message>
        <source>Royal Mail 4-state Mailmark </source>
        <translation>英国皇家邮政四态 Mailmark 码 </translation>
    </message>
    <message>
        <source>Code 32 </source>
        <translation>Code 32 (意大利药品码) </translation>
    </message>
    <message>
        <source>EAN Composite </source>
        <translation>EAN 复合码 </translation>
    </message>
    <message>
        <source>GS1-128 Composite</source>
        <translation>GS1-128 复合码</translation>
    </message>
    <message>
        <source>GS1 DataBar Omnidirectional Composite</source>
        <translation>GS1 DataBar 全向式复合码</translation>
    </message>
    <message>
        <source>GS1 DataBar Limited Composite</source>
        <translation>GS1 DataBar 限定式复合码</translation>
    </message>
    <message>
        <source>GS1 DataBar Expanded Composite </source>
        <translation>GS1 DataBar 扩展式复合码 </translation>
    </message>
    <message>
        <source>UPC-A Composite </source>
        <translation>UPC-A 复合码 </translation>
    </message>
    <message>
        <source>UPC-E Composite</source>
        <translation>UPC-E 复合码</translation>
    </message>
    <message>
        <source>GS1 DataBar Stacked Composite</source>
        <translation>GS1 DataBar 层排式复合码</translation>
    </message>
    <message>
        <source>GS1 DataBar Stacked Omnidirectional Composite</source>
        <translation>GS1 DataBar 全向层排式复合码</translation>
    </message>
    <message>
        <source>Channel Code</source>
        <translation>Channel Code (信道码)</translation>
    </message>
    <message>
        <source>GS1 DataBar Expanded Stacked Composite</source>
        <translation>GS1 DataBar 扩展层排式复合码</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>另存为</translation>
    </message>
</context>
<context>
    <name>twodDialog</name>
    <message>
        <source>2D barcode film for industrial printing</source>
        <translation>二维码工业印刷数字胶片设计</translation>
    </message>
    <message>
        <source> Basic settings</source>
        <translation> 基本设置</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>二维码类型：</translation>
    </message>
    <message>
        <source>File type:</source>
        <translation>文件类型：</translation>
    </message>
    <message>
        <source>Scale:</source>
        <translation>放大系数：</translation>
    </message>
    <message>
        <source>Colours:</source>
        <translation>颜色设置：</translation>
    </message>
    <message>
        <source>Bars</source>
        <translation>条色</translation>
    </message>
    <message>
        <source>Spaces</source>
        <translation>空色</translation>
    </message>
    <message>
        <source>Content:</source>
        <translation>二维码内容：</translation>
    </message>
    <message>
        <source>Other settings</source>
        <translation>其它设置</translation>
    </message>
    <message>
        <source>CMYK</source>
        <translation>CMYK颜色模式</translation>
    </message>
    <message>
        <source>Dotted</source>
        <translation>圆点图案</translation>
    </message>
    <message>
        <source> Data mode:</source>
        <translation> 数据模式：</translation>
    </message>
    <message>
        <source>GS1 no check</source>
        <translation>GS1模式检查</translation>
    </message>
    <message>
        <source>GS1 parentheses</source>
        <translation>GS1体系</translation>
    </message>
    <message>
        <source>Quiet zones</source>
        <translation>静区设置</translation>
    </message>
    <message>
        <source>Left/right:</source>
        <translation>左右空白区：</translation>
    </message>
    <message>
        <source>Top/bottom:</source>
        <translation>上下空白区：</translation>
    </message>
    <message>
        <source>Border:</source>
        <translation>周边框设置：</translation>
    </message>
    <message>
        <source>Border width:</source>
        <translation>边框宽度：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出二维码</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>文本标签</translation>
    </message>
    <message>
        <source>Code 16k </source>
        <translation>Code 16K </translation>
    </message>
    <message>
        <source>Code 49</source>
        <translation>Code 49</translation>
    </message>
    <message>
        <source>Pharmacode Two-Track</source>
        <translation>双轨药品码 (Pharmacode)</translation>
    </message>
    <message>
        <source>PDF417</source>
        <translation>PDF417</translation>
    </message>
    <message>
        <source>Compact PDF417 (Truncated PDF417)</source>
        <translation>紧凑 PDF417 (截短 PDF417)</translation>
    </message>
    <message>
        <source>MaxiCode</source>
        <translation>MaxiCode</translation>
    </message>
    <message>
        <source>QR Code</source>
        <translation>QR 码</translation>
    </message>
    <message>
        <source>Data Matrix (ECC200) </source>
        <translation>Data Matrix (ECC200) </translation>
    </message>
    <message>
        <source>Codablock-F</source>
        <translation>Codablock-F</translation>
    </message>
    <message>
        <source>GS1 DataBar Stacked</source>
        <translation>GS1 DataBar 层排式</translation>
    </message>
    <message>
        <source>GS1 DataBar Expanded Stacked</source>
        <translation>GS1 DataBar 扩展层排式</translation>
    </message>
    <message>
        <source>MicroPDF417 </source>
        <translation>MicroPDF417 (微型 PDF417) </translation>
    </message>
    <message>
        <source>Aztec Code</source>
        <translation>Aztec 码</translation>
    </message>
    <message>
        <source>Micro QR Code </source>
        <translation>微型 QR 码 </translation>
    </message>
    <message>
        <source>HIBC Data Matrix</source>
        <translation>HIBC Data Matrix</translation>
    </message>
    <message>
        <source>HIBC QR Code </source>
        <translation>HIBC QR 码 </translation>
    </message>
    <message>
        <source>HIBC PDF417</source>
        <translation>HIBC PDF417</translation>
    </message>
    <message>
        <source>HIBC MicroPDF417 </source>
        <translation>HIBC 微型 PDF417 </translation>
    </message>
    <message>
        <source>HIBC Codablock-F</source>
        <translation>HIBC Codablock-F</translation>
    </message>
    <message>
        <source>HIBC Aztec Code</source>
        <translation>HIBC Aztec 码</translation>
    </message>
    <message>
        <source>DotCode</source>
        <translation>DotCode (点码)</translation>
    </message>
    <message>
        <source>Han Xin (Chinese Sensible) Code</source>
        <translation>汉信码</translation>
    </message>
    <message>
        <source>Aztec Runes</source>
        <translation>Aztec 符文码</translation>
    </message>
    <message>
        <source>Code One</source>
        <translation>Code One</translation>
    </message>
    <message>
        <source>Grid Matrix </source>
        <translation>网格矩阵码 (Grid Matrix) </translation>
    </message>
    <message>
        <source>UPNQR </source>
        <translation>UPNQR (斯洛文尼亚支付 QR 码) </translation>
    </message>
    <message>
        <source>Ultracode</source>
        <translation>Ultracode (彩色码)</translation>
    </message>
    <message>
        <source>Rectangular Micro QR Code</source>
        <translation>矩形微型 QR 码 (rMQR)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>另存为</translation>
    </message>
</context>
<context>
    <name>PrintJobStatus</name>
    <message>
        <source>Print job %1 (%2): %3</source>
        <translation>打印作业 %1 (%2): %3</translation>
    </message>
    <message>
        <source>Print job %1 completed</source>
        <translation>打印作业 %1 已完成</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; did not print the labels:
%2</source>
        <translation>打印机 &quot;%1&quot; 没有打印标签:
%2</translation>
    </message>
    <message>
        <source>Marquetta</source>
        <translation>Marquetta</translation>
    </message>
</context>
<context>
    <name>Zpl</name>
    <message>
        <source>the file takes no more data</source>
        <translation>文件无法再写入数据</translation>
    </message>
</context>
<context>
    <name>BarcodeItem</name>
    <message>
        <source>The barcode content cannot be encoded</source>
        <translation>条码内容无法编码</translation>
    </message>
</context>
<context>
    <name>RetailContent</name>
    <message>
        <source>%1 add-on must be 2 or 5 digits</source>
        <translation>%1 附加码须为 2 或 5 位数字</translation>
    </message>
    <message>
        <source>%1 takes digits only</source>
        <translation>%1 只能包含数字</translation>
    </message>
    <message>
        <source>%1 check digit should be %2</source>
        <translation>%1 校验位应为 %2</translation>
    </message>
    <message>
        <source>%1 needs %2 digits (has %3)</source>
        <translation>%1 须为 %2 位数字（现为 %3 位）</translation>
    </message>
    <message>
        <source>%1 number system must be 0 or 1 (is %2)</source>
        <translation>%1 的数制位只能是 0 或 1（现为 %2）</translation>
    </message>
</context>
<context>
    <name>SymbolSizeRow</name>
    <message>
        <source>Module %1 mm · %2% · %3</source>
        <translation>模块 %1 mm · 放大 %2% · %3</translation>
    </message>
    <message>
        <source>Fit to box</source>
        <translation>适应框</translation>
    </message>
    <message>
        <source>Scale the barcode into its box; the magnification follows the box</source>
        <translation>把条码缩放到框内，放大系数随框而变</translation>
    </message>
    <message>
        <source>Content cannot be encoded</source>
        <translation>内容无法编码</translation>
    </message>
    <message>
        <source>Where the barcode is scanned: the size standard it is checked against</source>
        <translation>条码的使用场合：决定检查所依据的尺寸标准</translation>
    </message>
    <message>
        <source>Module %1 mm (%3 dots at %2 dpi) · %4% · %5</source>
        <translation>模块 %1 mm（%2 dpi 下 %3 点）· 放大 %4% · %5</translation>
    </message>
</context>
<context>
    <name>SourceConsentPrompt</name>
    <message>
        <source>Data</source>
        <translation>数据</translation>
    </message>
    <message>
        <source>The server accepted the password. Remember the password of %1@%2 in the system keyring?</source>
        <translation>服务器已接受密码。在系统密钥环中记住 %1@%2 的密码吗?</translation>
    </message>
    <message>
        <source>Connecting to this database was refused (confirm its settings in the Data dialog to connect again)</source>
        <translation>已拒绝连接这个数据库(在“数据”对话框中确认设置后可再连接)</translation>
    </message>
    <message>
        <source>Connecting to this database was refused</source>
        <translation>已拒绝连接这个数据库</translation>
    </message>
    <message>
        <source>The design file %1 wants to connect to a database:

Type: %2
Host: %3
Port: %4
User: %5
Database: %6

Connect only if you trust this design file. Connect?</source>
        <translation>设计文件 %1 要连接一个数据库:

类型: %2
主机: %3
端口: %4
用户: %5
数据库: %6

只在信任这个设计文件时连接。连接吗?</translation>
    </message>
    <message>
        <source>The password variable %1 in the design file was ignored; the password is asked for when connecting.</source>
        <translation>设计文件中的密码变量 %1 已忽略;密码在连接时输入。</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
</context>
<context>
    <name>InsertFieldButton</name>
    <message>
        <source>record number</source>
        <translation>记录号</translation>
    </message>
    <message>
        <source>copy number</source>
        <translation>份数序号</translation>
    </message>
    <message>
        <source>page number</source>
        <translation>页码</translation>
    </message>
    <message>
        <source>date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Insert field</source>
        <translation>插入字段</translation>
    </message>
    <message>
        <source>Inserts a data field, a counter or a built-in field at the cursor</source>
        <translation>在光标处插入数据字段、计数器或内置字段</translation>
    </message>
    <message>
        <source>Data fields</source>
        <translation>数据字段</translation>
    </message>
    <message>
        <source>No data source (menu &quot;Data&quot;)</source>
        <translation>未设置数据源(菜单“数据”)</translation>
    </message>
    <message>
        <source>Fields are listed once the database is connected</source>
        <translation>连接数据库后列出字段</translation>
    </message>
    <message>
        <source>Cannot read the data source: %1</source>
        <translation>无法读取数据源: %1</translation>
    </message>
    <message>
        <source>Counters</source>
        <translation>计数器</translation>
    </message>
    <message>
        <source>Built-in</source>
        <translation>内置</translation>
    </message>
</context>
<context>
    <name>RecordVerification</name>
    <message>
        <source>record %1: %2</source>
        <translation>第 %1 条记录: %2</translation>
    </message>
</context>
<context>
    <name>SymbolLimits</name>
    <message>
        <source>, </source>
        <translation>、</translation>
    </message>
    <message>
        <source>the GS1 retail POS table</source>
        <translation>GS1 零售 POS 规格</translation>
    </message>
    <message>
        <source>the GS1 general distribution table</source>
        <translation>GS1 通用分销规格</translation>
    </message>
    <message>
        <source>the GS1 retail and general distribution table</source>
        <translation>GS1 零售与通用分销规格</translation>
    </message>
    <message>
        <source>the ISO symbology standard</source>
        <translation>ISO 码制规范</translation>
    </message>
    <message>
        <source>Retail point of sale</source>
        <translation>零售 POS</translation>
    </message>
    <message>
        <source>General distribution</source>
        <translation>通用分销</translation>
    </message>
    <message>
        <source>Retail and general distribution</source>
        <translation>零售与通用分销</translation>
    </message>
    <message>
        <source>By symbology</source>
        <translation>按码制</translation>
    </message>
    <message>
        <source>module of only %1 printer dots (%2 dpi), 2 at least</source>
        <translation>模块只有 %1 个打印点（%2 dpi），至少应为 2 个点</translation>
    </message>
    <message>
        <source>X-dimension %1 mm below the minimum %3 mm of %2</source>
        <translation>X 尺寸 %1 mm 小于%2的下限 %3 mm</translation>
    </message>
    <message>
        <source>X-dimension %1 mm above the maximum %3 mm of %2</source>
        <translation>X 尺寸 %1 mm 大于%2的上限 %3 mm</translation>
    </message>
    <message>
        <source>bar height %1 mm below the %3 mm of %2</source>
        <translation>条高 %1 mm 低于%2要求的 %3 mm</translation>
    </message>
    <message>
        <source>shape</source>
        <translation>图形</translation>
    </message>
    <message>
        <source>quiet zone cut by the label&apos;s edge (%1 / %2 modules needed left / right)</source>
        <translation>空白区被标签边缘截断（左右各需 %1 / %2 个模块）</translation>
    </message>
    <message>
        <source>quiet zone covered by %1</source>
        <translation>空白区被其他项目遮挡：%1</translation>
    </message>
</context>
<context>
    <name>BarcodeEditPanel</name>
    <message>
        <source>Non-ASCII characters as UTF-8 bytes</source>
        <translation>非 ASCII 字符按 UTF-8 字节编码</translation>
    </message>
    <message>
        <source>For symbologies without a character set switch (such as Code 128) in data mode: Chinese and other non-ASCII content reads back only on scanners set to UTF-8</source>
        <translation>数据模式下没有字符集切换的码制（如 Code 128）：扫描器按 UTF-8 读取时，中文等内容才能读回</translation>
    </message>
</context>
<context>
    <name>WindowProgress</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>ZintMessages</name>
    <message>
        <source>There is no content to encode</source>
        <translation>没有要编码的内容</translation>
    </message>
    <message>
        <source>The content&apos;s length does not suit this barcode</source>
        <translation>内容的长度不符合此条码的要求</translation>
    </message>
    <message>
        <source>The GS1 content is wrong: an application identifier (AI) or its data is not valid</source>
        <translation>GS1 内容有误：应用标识符（AI）或其数据不正确</translation>
    </message>
    <message>
        <source>An option does not apply to this barcode and was replaced</source>
        <translation>有一个选项不适用于此条码，已改用其他设置</translation>
    </message>
    <message>
        <source>An ECI character-set marker was added to the content</source>
        <translation>内容已自动加上 ECI 字符集标记</translation>
    </message>
    <message>
        <source>The barcode does not fully comply with its standard; some scanners may not read it</source>
        <translation>条码不完全符合其标准，有的扫描器可能读不出</translation>
    </message>
    <message>
        <source>The content is too long for this barcode</source>
        <translation>内容太长，此条码容纳不下</translation>
    </message>
    <message>
        <source>The content has characters or data this barcode cannot encode</source>
        <translation>内容中有此条码无法编码的字符或数据</translation>
    </message>
    <message>
        <source>The check digit is wrong</source>
        <translation>校验位不正确</translation>
    </message>
    <message>
        <source>An option chosen does not suit this barcode</source>
        <translation>所选的选项不适用于此条码</translation>
    </message>
    <message>
        <source>The barcode library failed internally and made no barcode</source>
        <translation>条码库内部出错，未能生成条码</translation>
    </message>
    <message>
        <source>The output file cannot be opened</source>
        <translation>无法打开输出文件</translation>
    </message>
    <message>
        <source>Not enough memory to make the barcode</source>
        <translation>内存不足，未能生成条码</translation>
    </message>
    <message>
        <source>The output file could not be written completely</source>
        <translation>输出文件未能写完</translation>
    </message>
    <message>
        <source>The content needs an ECI character-set marker, which is not allowed here</source>
        <translation>内容需要 ECI 字符集标记，但不允许使用</translation>
    </message>
    <message>
        <source>The barcode would not comply with its standard</source>
        <translation>条码将不符合其标准</translation>
    </message>
    <message>
        <source>No barcode could be made</source>
        <translation>未能生成条码</translation>
    </message>
    <message>
        <source>The barcode library gave a warning</source>
        <translation>条码库给出了警告</translation>
    </message>
</context>
<context>
    <name>StockNames</name>
    <message>
        <source>address</source>
        <translation>地址标签</translation>
    </message>
    <message>
        <source>parcel</source>
        <translation>包裹标签</translation>
    </message>
    <message>
        <source>shipping</source>
        <translation>运单标签</translation>
    </message>
    <message>
        <source>return address</source>
        <translation>回邮地址标签</translation>
    </message>
    <message>
        <source>half sheet</source>
        <translation>半页标签</translation>
    </message>
    <message>
        <source>full sheet</source>
        <translation>整页标签</translation>
    </message>
    <message>
        <source>product</source>
        <translation>产品标签</translation>
    </message>
    <message>
        <source>shelf</source>
        <translation>货架标签</translation>
    </message>
    <message>
        <source>price</source>
        <translation>价格标签</translation>
    </message>
    <message>
        <source>round</source>
        <translation>圆形标签</translation>
    </message>
    <message>
        <source>Thermal roll</source>
        <translation>热敏卷标</translation>
    </message>
    <message>
        <source>Round roll</source>
        <translation>圆形卷标</translation>
    </message>
    <message>
        <source>Jewellery tag</source>
        <translation>珠宝标签</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>选项“%1”需要一个值</translation>
    </message>
    <message>
        <source>option &apos;--lang&apos; needs &apos;zh&apos; or &apos;en&apos;, not &apos;%1&apos;</source>
        <translation>选项“--lang”的值应为“zh”或“en”，而不是“%1”</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>未知选项“%1”</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>多余的参数“%1”</translation>
    </message>
    <message>
        <source>the file could not be written</source>
        <translation>无法写入该文件</translation>
    </message>
    <message>
        <source>Cannot write file %1:
%2.</source>
        <translation>无法写入文件 %1：
%2。</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>警告：%1</translation>
    </message>
    <message>
        <source>label checked, no problems</source>
        <translation>标签已检查，没有问题</translation>
    </message>
    <message>
        <source>unknown film format &apos;%1&apos; (use one of %2)</source>
        <translation>未知的制版格式“%1”（可用格式：%2）</translation>
    </message>
    <message>
        <source>option &apos;--stock&apos; needs a stock name from --list-stocks or a label size such as 70x37mm or 4x6in, not &apos;%1&apos;</source>
        <translation>选项“--stock”需要 --list-stocks 列出的标签纸名称，或 70x37mm、4x6in 这样的标签尺寸，而不是“%1”</translation>
    </message>
    <message>
        <source>option &apos;--first&apos; needs a sheet position from 1, not &apos;%1&apos;</source>
        <translation>选项“--first”需要从 1 起的纸张位置，而不是“%1”</translation>
    </message>
    <message>
        <source>option &apos;--dpi&apos; needs a whole number from 1 to 9600, not &apos;%1&apos;</source>
        <translation>选项“--dpi”需要 1 到 9600 之间的整数，而不是“%1”</translation>
    </message>
    <message>
        <source>give either --fit or --crop, not both</source>
        <translation>--fit 和 --crop 只能选其一</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; is for a design put on another stock with --stock</source>
        <translation>选项“%1”只用于以 --stock 换用其他标签纸的设计</translation>
    </message>
    <message>
        <source>a design file is written without records; &apos;--data&apos; needs a .pdf or picture output</source>
        <translation>设计文件不含记录；“--data”需要输出为 .pdf 或图片</translation>
    </message>
    <message>
        <source>cannot tell the output format of &apos;%1&apos; (use .pdf, .png, .bmp, .jpg, .zpl or .xml)</source>
        <translation>无法判断“%1”的输出格式（请使用 .pdf、.png、.bmp、.jpg、.zpl 或 .xml）</translation>
    </message>
    <message>
        <source>a .zpl file is for a printer of 203, 300 or 600 dpi, not %1</source>
        <translation>.zpl 文件只用于 203、300 或 600 dpi 的打印机，不能用于 %1 dpi</translation>
    </message>
    <message>
        <source>option &apos;--dpi&apos; of --print is a ZPL printer&apos;s resolution: 203, 300 or 600, not &apos;%1&apos;</source>
        <translation>--print 的选项“--dpi”是 ZPL 打印机的分辨率：203、300 或 600，而不是“%1”</translation>
    </message>
    <message>
        <source>option &apos;--wait&apos; needs seconds from 1 to 86400, not &apos;%1&apos;</source>
        <translation>选项“--wait”需要 1 到 86400 之间的秒数，而不是“%1”</translation>
    </message>
    <message>
        <source>option &apos;--dpi&apos; needs a value</source>
        <translation>选项“--dpi”需要一个值</translation>
    </message>
    <message>
        <source>Cannot read file %1:
%2.</source>
        <translation>无法读取文件 %1：
%2。</translation>
    </message>
    <message>
        <source>%1 cannot be read as a design: %2 (line %3)</source>
        <translation>无法将 %1 读取为设计文件：%2（第 %3 行）</translation>
    </message>
    <message>
        <source>%1 is not a design file (its root element is not &quot;canvas&quot;)</source>
        <translation>%1 不是设计文件（其根元素不是“canvas”）</translation>
    </message>
    <message>
        <source>the module of barcode &apos;%1&apos; is %2 dot at %3 dpi (2 or more read reliably)</source>
        <translation>条码“%1”的模块在 %3 dpi 下只有 %2 个打印点（至少 2 个点才能可靠识读）</translation>
    </message>
    <message>
        <source>snapping barcode &apos;%1&apos; to %2 dpi dots changes its size by %3 %</source>
        <translation>将条码“%1”对齐到 %2 dpi 的打印点会使其尺寸改变 %3 %</translation>
    </message>
    <message>
        <source>position %1 is not on the label&apos;s sheet</source>
        <translation>位置 %1 不在该标签纸的纸张上</translation>
    </message>
    <message>
        <source>nothing was written</source>
        <translation>未写入任何内容</translation>
    </message>
    <message>
        <source>cannot create the folder %1</source>
        <translation>无法创建文件夹 %1</translation>
    </message>
    <message>
        <source>cannot create the folder %1: %2</source>
        <translation>无法创建文件夹 %1：%2</translation>
    </message>
    <message>
        <source>%1 holds no barcode items</source>
        <translation>%1 中没有条码项目</translation>
    </message>
    <message>
        <source>Try &apos;marquetta --help&apos;.</source>
        <translation>请运行“marquetta --help”查看用法。</translation>
    </message>
    <message>
        <source>&apos;--film&apos; needs &apos;--type&apos; and &apos;--value&apos;</source>
        <translation>“--film”需要“--type”和“--value”</translation>
    </message>
    <message>
        <source>option &apos;--ink&apos; needs an ink name of up to 63 printable ASCII characters, not &apos;%1&apos;</source>
        <translation>选项“--ink”需要最多 63 个可打印 ASCII 字符的油墨名称，而不是“%1”</translation>
    </message>
    <message>
        <source>option &apos;--ink-cmyk&apos; needs four percentages C,M,Y,K such as 0,95,100,0, not &apos;%1&apos;</source>
        <translation>选项“--ink-cmyk”需要 C,M,Y,K 四个百分比，例如 0,95,100,0，而不是“%1”</translation>
    </message>
    <message>
        <source>option &apos;--device-dpi&apos; needs a whole number from %1 to %2, not &apos;%3&apos;</source>
        <translation>选项“--device-dpi”需要 %1 到 %2 之间的整数，而不是“%3”</translation>
    </message>
    <message>
        <source>option &apos;--ink-cmyk&apos; needs &apos;--ink&apos;</source>
        <translation>选项“--ink-cmyk”需要同时给出“--ink”</translation>
    </message>
    <message>
        <source>Usage: marquetta [--lang zh|en] [--verbose] [FILE.xml...]
       marquetta --export IN.xml OUT [--dpi N] [--stock STOCK [--fit|--crop]] [--first N]
                 [--outlines] [--crop-marks] [--verify]
                 [--data ROWS.csv] [--records A-B] [--copies N]
       marquetta --list-stocks
       marquetta --films IN.xml DIR [--format .eps] [--verify] [--data ROWS.csv]
                 [--records A-B] [--film-name PATTERN]
       marquetta --check IN.xml [--data ROWS.csv] [--records A-B] [--dpi N]
       (with records: [--progress]; with a database: [--trust-source]
        [--db-password-env NAME])
       marquetta --print IN.xml [--printer NAME] [--copies N] [--wait SECONDS]
                 [--stock STOCK] [--first N] [--data SOURCE] [--records A-B]
                 [--zpl] [--dpi 203|300|600]
       marquetta --list-printers
       marquetta --film OUT --type N --value TEXT [--scale S] [--bwr P] [--verify]
                        [--primary TEXT]

</source>
        <translation>用法：marquetta [--lang zh|en] [--verbose] [文件.xml...]
       marquetta --export 输入.xml 输出 [--dpi N] [--stock 标签纸 [--fit|--crop]] [--first N]
                 [--outlines] [--crop-marks] [--verify]
                 [--data 数据.csv] [--records A-B] [--copies N]
       marquetta --list-stocks
       marquetta --films 输入.xml 文件夹 [--format .eps] [--verify] [--data 数据.csv]
                 [--records A-B] [--film-name 模式]
       marquetta --check 输入.xml [--data 数据.csv] [--records A-B] [--dpi N]
       （有记录时：[--progress]；使用数据库时：[--trust-source]
        [--db-password-env 变量名]）
       marquetta --print 输入.xml [--printer 名称] [--copies N] [--wait 秒数]
                 [--stock 标签纸] [--first N] [--data 数据源] [--records A-B]
                 [--zpl] [--dpi 203|300|600]
       marquetta --list-printers
       marquetta --film 输出 --type N --value 文本 [--scale S] [--bwr P] [--verify]
                        [--primary 文本]

</translation>
    </message>
    <message>
        <source>Without a command, opens the label designer with each design file given
in a window of its own. The commands run without a window:

</source>
        <translation>不带命令时打开标签设计器，给出的每个设计文件各在一个窗口中打开。
以下命令不打开窗口：

</translation>
    </message>
    <message>
        <source>  --export IN.xml OUT   Writes the label of the design IN.xml to OUT, in the
                        format its suffix names: .zpl the label language of
                        thermal printers (ZPL II, one format per label, for
                        --dpi 203, 300 or 600; 203 by default); .pdf a
                        one-page PDF as the
                        PDF export writes it, its page the label itself; .png,
                        .bmp or .jpg a picture of the whole label; .xml the
                        design file as saving it in the window writes it.
    --dpi N             Resolution of a picture in dots per inch, one unit
                        being a point (default 72: one pixel per unit).
                        Pictures above 20000 pixels a side or 400 MB are
                        refused. Given, also the printer&apos;s resolution for
                        a PDF: every barcode&apos;s module is snapped to whole
                        dots (a warning names those under 2 dots or
                        changed in size by more than 10 %).
    --stock STOCK       Prints on STOCK instead of the design&apos;s own stock: a
                        name from --list-stocks or a roll label&apos;s size such
                        as 70x37mm or 4x6in. The label takes its size. A
                        PDF&apos;s pages are the stock&apos;s: one per label on a
                        roll, the paper with the label in place on a sheet.
    --fit, --crop       A design larger than the label of --stock is refused
                        (exit status 1) unless --fit scales it down to the
                        label, keeping its proportions, or --crop prints it
                        as it is, cut off at the label&apos;s edges.
    --first N           On a sheet, starts at position N (1 is the top left,
                        counting along the rows), for partly used sheets.
    --outlines          Draws each label&apos;s outline, for a test print on plain
                        paper held against the stock.
    --crop-marks        Draws marks beyond each label&apos;s corners for cutting.
</source>
        <translation>  --export 输入.xml 输出
                        将设计 输入.xml 的标签写到 输出，格式由其后缀决定：
                        .zpl 为热敏打印机的标签语言（ZPL II，每个标签一个
                        格式，适用于 --dpi 203、300 或 600，默认 203）；
                        .pdf 为与“导出 PDF”相同的单页 PDF，页面即标签本身；
                        .png、.bmp 或 .jpg 为整个标签的图片；.xml 为与在
                        窗口中保存相同的设计文件。
    --dpi N             图片的分辨率（每英寸点数），一个单位为一磅（默认
                        72：每单位一个像素）。每边超过 20000 像素或大于
                        400 MB 的图片会被拒绝。给出时也作为 PDF 的打印机
                        分辨率：每个条码的模块对齐到整数个打印点（模块小于
                        2 个点或尺寸变化超过 10 % 的条码会给出警告）。
    --stock 标签纸      在 标签纸 上打印，而不是设计自己的标签纸：可以是
                        --list-stocks 列出的名称，或 70x37mm、4x6in 这样
                        的卷装标签尺寸。标签采用其尺寸。PDF 的页面即标签
                        纸的页面：卷装每个标签一页，单张纸则是放好标签的
                        整张纸。
    --fit, --crop       大于 --stock 标签的设计会被拒绝（退出状态 1），
                        除非用 --fit 按比例缩小到标签大小，或用 --crop
                        原样打印并在标签边缘裁切。
    --first N           在单张纸上从位置 N 开始（1 为左上角，按行计数），
                        用于已部分用过的纸张。
    --outlines          画出每个标签的轮廓，用于在普通纸上试印后对照标签纸。
    --crop-marks        在每个标签的角外画出裁切标记。
</translation>
    </message>
    <message>
        <source>  --list-stocks         Prints the label stocks to pick from: the built-in
                        catalogue, then the user&apos;s own, one a line with
                        name, kind (roll or sheet) and size, tab separated.
  --films IN.xml DIR    Writes one film file per barcode item of IN.xml into
                        DIR (created when missing), named after the barcode&apos;s
                        content, and prints the path of each.
    --format SUFFIX     Film format: .eps (default), .pdf, .svg, .emf, .bmp,
                        .pcx, .gif, .tif, .png or .txt.
</source>
        <translation>  --list-stocks         列出可选的标签纸：先是内置目录，再是用户自己的，
                        每行一个，包括名称、类型（roll 卷装或 sheet 单张）
                        和尺寸，以制表符分隔。
  --films 输入.xml 文件夹
                        为 输入.xml 的每个条码项目写一个制版文件到 文件夹
                        （不存在时创建），以条码内容命名，并输出每个文件
                        的路径。
    --format 后缀       制版格式：.eps（默认）、.pdf、.svg、.emf、.bmp、
                        .pcx、.gif、.tif、.png 或 .txt。
</translation>
    </message>
    <message>
        <source>  --print IN.xml        Prints the label through the print system, one label per
                        record when the design or --data names a source, and
                        follows the job: the exit status is 0 only once the
                        printer&apos;s queue reports the job completed. A job that
                        is aborted or cancelled, a stopped or vanished printer
                        or a job without progress gives 1 with the printer&apos;s
                        state reasons (the job is then cancelled).
    --printer NAME      The queue (default: the system&apos;s default printer).
    --copies N          Copies of the label, or of each record&apos;s label.
    --wait SECONDS      How long a job may make no progress (default 120).
    --stock, --first    As for --export.
    --zpl               Sends the labels as ZPL, as they are, to a thermal
                        printer&apos;s queue; also done for queues whose driver
                        names ZPL or Zebra and those listed in the setting
                        printing/zplQueues.
    --dpi N             The ZPL printer&apos;s resolution: 203, 300, 600 (default:
                        the queue&apos;s in printing/zplDotsPerInch, else 203).
</source>
        <translation>  --print 输入.xml      通过打印系统打印标签，设计或 --data 指定数据源时
                        每条记录打印一个标签，并跟踪作业：只有打印队列报告
                        作业完成后退出状态才为 0。作业被中止或取消、打印机
                        停止或消失、作业长时间无进展时，退出状态为 1 并给出
                        打印机的状态原因（作业随即被取消）。
    --printer 名称      打印队列（默认：系统的默认打印机）。
    --copies N          标签的份数，或每条记录的标签份数。
    --wait 秒数         作业最多可以多长时间无进展（默认 120）。
    --stock, --first    与 --export 相同。
    --zpl               把标签以 ZPL 原样发送到热敏打印机的队列；驱动名称
                        含 ZPL 或 Zebra 的队列，以及设置项
                        printing/zplQueues 中列出的队列也会这样发送。
    --dpi N             ZPL 打印机的分辨率：203、300、600（默认：设置项
                        printing/zplDotsPerInch 中该队列的值，否则为 203）。
</translation>
    </message>
    <message>
        <source>  --list-printers       Lists the print queues, one a line: name, state,
                        &quot;default&quot;, description and state reasons, tab
                        separated.
  --check IN.xml        Checks every record of the design&apos;s data against its
                        contents: unknown field names, values a modifier cannot
                        take, barcodes the merged content is invalid for. Lists
                        the problems; exit status 1 when there are any. Also
                        text that does not fit its box, rows with more columns
                        than the header, and as warnings (not failing) barcodes
                        outside their standard sizes and quiet zones, and with
                        --dpi N modules under 2 printer dots. Without data the
                        label&apos;s own contents are checked. Each problem is
                        listed once with the records it affects.
</source>
        <translation>  --list-printers       列出打印队列，每行一个：名称、状态、“default”
                        （默认）、描述和状态原因，以制表符分隔。
  --check 输入.xml      用设计的数据逐条检查记录与内容：未知的字段名、修饰符
                        不能接受的值、合并后内容无效的条码。列出问题，有问题
                        时退出状态为 1。还检查超出文本框的文本、列数多于表头
                        的行，并以警告（不算失败）列出超出标准尺寸和静区的
                        条码，给出 --dpi N 时还有模块小于 2 个打印点的条码。
                        没有数据时检查标签本身的内容。每个问题只列一次，并
                        注明受影响的记录。
</translation>
    </message>
    <message>
        <source>  Data merge (--export, --films, --check), also when the design names a source:
    --data SOURCE       Takes the records from SOURCE: a CSV file, a SQLite
                        file with ?table=NAME or ?query=SELECT..., or
                        postgresql://USER@HOST[:PORT]/DB?table=NAME (or
                        ?query=...; &apos;&amp;&apos; in a query written %26).
    --progress          A line every 5 seconds on the error stream, also
                        into files and pipes: labels done, labels per
                        second and the time left.
    --records A-B       Only records A to B (from 1; &quot;7&quot;, &quot;5-&quot;, &quot;-20&quot;).
    --copies N          Every record N times (--export); a run holds at most
                        1000000 labels.
    --film-name PATTERN Film file names, e.g. &quot;${sku}-${RECORD}&quot; (--films);
                        by default the barcode&apos;s merged content.
    --trust-source      Connects to the database server the design names
                        although it is not on the trusted list (setting
                        data/trustedSources).
    --db-password-env NAME  Takes the server&apos;s password from the environment
                        variable NAME; a design&apos;s own password_env is ignored.
    --export writes the labels to a .pdf, one page per label or the stock&apos;s
    sheets filled in order, or one picture per label named by a number
    pattern such as out-%05d.png (label number from 1).
    Bad records are listed and stop the command before anything is written.
</source>
        <translation>  数据合并（--export、--films、--check），设计指定了数据源时也适用：
    --data 数据源       从 数据源 读取记录：CSV 文件、带 ?table=表名 或
                        ?query=SELECT... 的 SQLite 文件，或
                        postgresql://用户@主机[:端口]/数据库?table=表名
                        （或 ?query=...；查询中的“&amp;”写作 %26）。
    --progress          每 5 秒在错误输出上写一行（写入文件和管道时也是）：
                        已完成的标签数、每秒标签数和剩余时间。
    --records A-B       只用第 A 到 B 条记录（从 1 起；“7”、“5-”、“-20”）。
    --copies N          每条记录 N 份（--export）；一次运行最多 1000000 张
                        标签。
    --film-name 模式    制版文件名，例如“${sku}-${RECORD}”（--films）；
                        默认为条码合并后的内容。
    --trust-source      即使设计指定的数据库服务器不在信任列表（设置项
                        data/trustedSources）中，也连接它。
    --db-password-env 变量名
                        从环境变量 变量名 读取服务器密码；忽略设计自己的
                        password_env。
    --export 把标签写入 .pdf（每个标签一页，或按顺序填满标签纸的页面），
    或每个标签一张图片，以 out-%05d.png 这样的编号模式命名（标签编号从 1
    起）。有错误的记录会被列出，命令在写入任何内容之前停止。
</translation>
    </message>
    <message>
        <source>  --film OUT            Writes one film file from settings; the format comes
                        from the suffix of OUT as above.
    --type N            A symbology number the barcode dialogs list (20 Code 128,
                        58 QR Code, 13 EAN-13, ...).
    --value TEXT        Content to encode.
    --primary TEXT      Linear part of a composite symbol (types 130-139);
                        the value is then its 2D part.
    --scale S           Scale factor from 0.3 to 1 (60 % to 200 %); 0.5 (the
                        default) is 100 %.
    --bwr P             Bar-width reduction in percent, from 0 to under 100
                        (default 0).
</source>
        <translation>  --film 输出           按设置写一个制版文件；格式由 输出 的后缀决定，同上。
    --type N            条码对话框中列出的码制编号（20 Code 128、58 QR 码、
                        13 EAN-13……）。
    --value 文本        要编码的内容。
    --primary 文本      复合码（类型 130-139）的一维部分；此时 --value 为其
                        二维部分。
    --scale S           放大系数，0.3 到 1（60 % 到 200 %）；0.5（默认）
                        为 100 %。
    --bwr P             条宽缩减百分比，0 到 100 以下（默认 0）。
</translation>
    </message>
    <message>
        <source>  Film options (--film, --films; for --films they replace each barcode&apos;s own):
    --ink NAME          Bars in the spot ink NAME (e.g. &quot;PANTONE 485 C&quot;):
                        a plate of its own in EPS and PDF films, no white
                        background.
    --ink-cmyk C,M,Y,K  The ink&apos;s look on screens and proofs, in percent
                        (default 0,0,0,100).
    --device-dpi N      Resolution of the imagesetter or platesetter: EPS
                        and PDF films get whole device dots for the module,
                        the reduction and every bar edge.
    --margin-marks      The light-margin marks &lt; &gt; of EAN-13, EAN-8, UPC-A
                        and UPC-E in the film&apos;s quiet zones.
</source>
        <translation>  制版选项（--film、--films；用于 --films 时取代每个条码自己的设置）：
    --ink 名称          条用专色油墨 名称 印刷（例如“PANTONE 485 C”）：在
                        EPS 和 PDF 制版中为单独的印版，没有白色背景。
    --ink-cmyk C,M,Y,K  该油墨在屏幕和打样上的外观，以百分比表示（默认
                        0,0,0,100）。
    --device-dpi N      照排机或制版机的分辨率：EPS 和 PDF 制版的模块、
                        缩减量和每条边缘都对齐到整数个设备点。
    --margin-marks      在 EAN-13、EAN-8、UPC-A 和 UPC-E 制版的静区中加上
                        空白区标记 &lt; &gt;。
</translation>
    </message>
    <message>
        <source>  --verify              With --export, --films or --film: reads every barcode
                        back (films from the written file) and prints one
                        line per barcode: item number, symbology, expected
                        text, read text, status (equal, different,
                        unreadable, not-verifiable, not-carried,
                        encoding-failed) and contrast grade (A to F), with
                        tabs between them. Content the symbology cannot
                        carry is reported and its film not written.
</source>
        <translation>  --verify              与 --export、--films 或 --film 一起使用：读回每个
                        条码（制版从写出的文件读取），每个条码输出一行：
                        项目编号、码制、应有文本、读出文本、状态（equal
                        相同、different 不同、unreadable 无法识读、
                        not-verifiable 无法验证、not-carried 无法承载、
                        encoding-failed 编码失败）和对比度等级（A 到 F），
                        以制表符分隔。码制无法承载的内容会被报告，其制版
                        不写出。
</translation>
    </message>
    <message>
        <source>  --lang zh|en          Language of the window and of the messages for this
                        run (default: the one chosen in the window&apos;s language
                        menu, else English for English locales and Chinese
                        otherwise; commands write English in the C or POSIX
                        locale).
  --verbose             Writes the diagnostic trace to the terminal (also
                        QT_LOGGING_RULES=&quot;marquetta.diag.debug=true&quot;).
  -h, --help            Shows this text.
</source>
        <translation>  --lang zh|en          本次运行的窗口和消息的语言（默认：窗口“语言”菜单
                        中选定的语言；否则英文区域设置用英文，其他用中文；
                        在 C 或 POSIX 区域设置下命令输出英文）。
  --verbose             把诊断跟踪信息写到终端（也可用
                        QT_LOGGING_RULES=&quot;marquetta.diag.debug=true&quot;）。
  -h, --help            显示本帮助。
</translation>
    </message>
    <message>
        <source>Exit status: 0 on success, 1 when the input cannot be read or the output
cannot be written (an existing output file is then left as it was), 2 on
an unknown option or a missing or bad argument, 3 when --verify found a
barcode that does not read back equal (not-verifiable ones pass).
</source>
        <translation>退出状态：0 表示成功；1 表示输入无法读取或输出无法写入（已有的输出文件
保持原样）；2 表示未知选项、缺少参数或参数有误；3 表示 --verify 发现
读回结果不相同的条码（无法验证的条码不算失败）。
</translation>
    </message>
    <message>
        <source>option &apos;--scale&apos; needs a number from %1 to %2 (60 % to 200 %), not &apos;%3&apos;</source>
        <translation>选项“--scale”需要 %1 到 %2 之间的数（60 % 到 200 %），而不是“%3”</translation>
    </message>
    <message>
        <source>option &apos;--bwr&apos; needs a percentage from 0 to under 100, not &apos;%1&apos;</source>
        <translation>选项“--bwr”需要 0 到 100 以下的百分比，而不是“%1”</translation>
    </message>
    <message>
        <source>option &apos;--type&apos; needs a symbology number the barcode dialogs list (20 Code 128, 58 QR Code, 13 EAN-13, ...), not &apos;%1&apos;</source>
        <translation>选项“--type”需要条码对话框中列出的码制编号（20 Code 128、58 QR 码、13 EAN-13……），而不是“%1”</translation>
    </message>
    <message>
        <source>no printer named with --printer and the print system has no default printer</source>
        <translation>未用 --printer 指定打印机，打印系统也没有默认打印机</translation>
    </message>
    <message>
        <source>the print system has no printer &apos;%1&apos; (see --list-printers)</source>
        <translation>打印系统中没有打印机“%1”（见 --list-printers）</translation>
    </message>
    <message>
        <source>the printer %1 does not take the job: %2</source>
        <translation>打印机 %1 不接受该作业：%2</translation>
    </message>
    <message>
        <source>%1-%2 completed</source>
        <translation>%1-%2 已完成</translation>
    </message>
    <message>
        <source>job %1 was cancelled so that it does not print later</source>
        <translation>作业 %1 已取消，以免稍后又被打印</translation>
    </message>
    <message>
        <source>job %1 could not be cancelled: %2</source>
        <translation>无法取消作业 %1：%2</translation>
    </message>
    <message>
        <source>no scratch folder for the job: %1</source>
        <translation>无法为作业建立临时文件夹：%1</translation>
    </message>
    <message>
        <source>the job cannot be made: %1</source>
        <translation>无法生成打印作业：%1</translation>
    </message>
    <message>
        <source>the print system cannot be asked for its printers: %1</source>
        <translation>无法向打印系统查询打印机：%1</translation>
    </message>
    <message>
        <source>%1 × %2 mm</source>
        <translation>%1 × %2 毫米</translation>
    </message>
    <message>
        <source>the design (%1) is larger than the label of the stock %2 (%3); give --fit to scale it down or --crop to print it cut off at the label&apos;s edges</source>
        <translation>设计 (%1) 大于标签纸 %2 的标签 (%3)；请用 --fit 将其缩小，或用 --crop 按标签边缘裁切打印</translation>
    </message>
    <message>
        <source>barcode %1: %2</source>
        <translation>条码 %1：%2</translation>
    </message>
    <message>
        <source>notice: %1</source>
        <translation>提示：%1</translation>
    </message>
    <message>
        <source>the environment variable %1 named by --db-password-env is not set</source>
        <translation>--db-password-env 指定的环境变量 %1 未设置</translation>
    </message>
    <message>
        <source>the design names no data source; give one with --data</source>
        <translation>设计没有指定数据源；请用 --data 给出</translation>
    </message>
    <message>
        <source>%1: no records to use</source>
        <translation>%1：没有可用的记录</translation>
    </message>
    <message>
        <source>unknown field name &apos;%1&apos; (the source has: %2)</source>
        <translation>未知的字段名“%1”（数据源中有：%2）</translation>
    </message>
    <message>
        <source>checking</source>
        <translation>正在检查</translation>
    </message>
    <message>
        <source>option &apos;--records&apos; needs a range such as 1-100, not &apos;%1&apos;</source>
        <translation>选项“--records”需要 1-100 这样的范围，而不是“%1”</translation>
    </message>
    <message>
        <source>option &apos;--copies&apos; needs a whole number from 1 to %1</source>
        <translation>选项“--copies”需要 1 到 %1 之间的整数</translation>
    </message>
    <message>
        <source>%1 needs a number pattern such as %2 for one picture per label</source>
        <translation>%1 需要 %2 这样的编号模式，才能每个标签一张图片</translation>
    </message>
    <message>
        <source>writing</source>
        <translation>正在写入</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 分 %2 秒</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 小时 %2 分</translation>
    </message>
    <message>
        <source>%1 %2/%3 labels</source>
        <translation>%1 %2/%3 张标签</translation>
    </message>
    <message>
        <source>, %1 labels/s</source>
        <translation>，每秒 %1 张</translation>
    </message>
    <message>
        <source>, done in %1</source>
        <translation>，用时 %1 完成</translation>
    </message>
    <message>
        <source>, about %1 left</source>
        <translation>，约剩 %1</translation>
    </message>
    <message numerus="yes">
        <source>&apos;%1&apos; needs %n argument(s)</source>
        <translation>
            <numerusform>“%1”需要 %n 个参数</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>label checked, %n warning(s)</source>
        <translation>
            <numerusform>标签已检查，%n 个警告</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) checked, no problems</source>
        <translation>
            <numerusform>已检查 %n 条记录，没有问题</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CupsJob</name>
    <message>
        <source> (job: %1)</source>
        <translation>（作业：%1）</translation>
    </message>
    <message>
        <source> (printer: %1)</source>
        <translation>（打印机：%1）</translation>
    </message>
    <message>
        <source>job %1 was cancelled</source>
        <translation>作业 %1 已被取消</translation>
    </message>
    <message>
        <source>job %1 was aborted</source>
        <translation>作业 %1 已中止</translation>
    </message>
    <message>
        <source>job %1 is stopped</source>
        <translation>作业 %1 已停止</translation>
    </message>
    <message>
        <source>job %1 is no longer known to the print system</source>
        <translation>打印系统中已没有作业 %1</translation>
    </message>
    <message>
        <source>job %1 cannot be followed: its printer is gone</source>
        <translation>无法跟踪作业 %1：其打印机已不存在</translation>
    </message>
    <message>
        <source>job %1 cannot print: the printer is stopped</source>
        <translation>作业 %1 无法打印：打印机已停止</translation>
    </message>
    <message>
        <source>job %1 made no progress in %2 s (%3)</source>
        <translation>作业 %1 在 %2 秒内没有进展（%3）</translation>
    </message>
</context>
<context>
    <name>LabelCheck</name>
    <message>
        <source>, </source>
        <translation>、</translation>
    </message>
    <message>
        <source>quiet zone covered by %1</source>
        <translation>空白区被其他项目遮挡：%1</translation>
    </message>
    <message>
        <source>quiet zone cut by the label&apos;s edge (%1 / %2 modules needed left / right)</source>
        <translation>空白区被标签边缘截断（左右各需 %1 / %2 个模块）</translation>
    </message>
    <message>
        <source>shape</source>
        <translation>图形</translation>
    </message>
</context>
</TS>
