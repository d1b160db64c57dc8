<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>AddShapeCommand</name>
    <message>
        <source>添加 %1</source>
        <translation>Add %1</translation>
    </message>
</context>
<context>
    <name>AtomicWrite</name>
    <message>
        <source>Is a directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file could not be written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No backup copy could be made before writing in place</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1; the earlier file is kept in %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Autosaver</name>
    <message>
        <source>无法写入 %1 的恢复副本: %2</source>
        <translation>Cannot write the recovery copy of %1: %2</translation>
    </message>
</context>
<context>
    <name>BorderKinds</name>
    <message>
        <source>无边框</source>
        <translation>No border</translation>
    </message>
    <message>
        <source>上下边框</source>
        <translation>Top and bottom bars</translation>
    </message>
    <message>
        <source>四周边框</source>
        <translation>Box</translation>
    </message>
    <message>
        <source>上线边框</source>
        <translation>Top and bottom bars</translation>
    </message>
</context>
<context>
    <name>CalibrationDialog</name>
    <message>
        <source>打印机校准</source>
        <translation>Printer Calibration</translation>
    </message>
    <message>
        <source> 毫米</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>打印校准页</source>
        <translation>Print Calibration Page</translation>
    </message>
    <message>
        <source>Marquetta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法在 &quot;%1&quot; 上打印校准页。</source>
        <translation>Cannot print the calibration page on &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>打印校准页，量出标尺刻度到纸边的实际距离：向右或向下偏了就输入负的偏移；100 mm 量出 99 mm 时缩放设为 101%。</source>
        <translation>Print the calibration page and measure the ruler ticks from the paper&apos;s edges: when the print sits too far right or down, enter a negative offset; when 100 mm measure 99 mm, set the scale to 101%.</translation>
    </message>
    <message>
        <source>打印机:</source>
        <translation>Printer:</translation>
    </message>
    <message>
        <source>水平偏移:</source>
        <translation>Horizontal offset:</translation>
    </message>
    <message>
        <source>垂直偏移:</source>
        <translation>Vertical offset:</translation>
    </message>
    <message>
        <source>缩放:</source>
        <translation>Scale:</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message numerus="yes">
        <source>&apos;%1&apos; needs %n argument(s)</source>
        <translation>
            <numerusform>&apos;%1&apos; needs %n argument</numerusform>
            <numerusform>&apos;%1&apos; needs %n arguments</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) checked, no problems</source>
        <translation>
            <numerusform>%n record checked, no problems</numerusform>
            <numerusform>%n records checked, no problems</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>label checked, %n warning(s)</source>
        <translation>
            <numerusform>label checked, %n warning</numerusform>
            <numerusform>label checked, %n warnings</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CommandText</name>
    <message>
        <source>组合</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>线条</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>圆角矩形</source>
        <translation>Rounded rectangle</translation>
    </message>
    <message>
        <source>椭圆</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>曲线</source>
        <translation>Curve</translation>
    </message>
    <message>
        <source>多边形</source>
        <translation>Polygon</translation>
    </message>
    <message>
        <source>折线</source>
        <translation>Polyline</translation>
    </message>
    <message>
        <source>文本</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>一维码</source>
        <translation>1D barcode</translation>
    </message>
    <message>
        <source>二维码</source>
        <translation>2D barcode</translation>
    </message>
    <message>
        <source>数字胶片</source>
        <translation>Retail film</translation>
    </message>
    <message>
        <source>对象</source>
        <translation>Object</translation>
    </message>
    <message>
        <source>%1 个对象</source>
        <translation>%1 objects</translation>
    </message>
</context>
<context>
    <name>CompositeAndReduction</name>
    <message>
        <source>当前放大系数下位图胶片无法体现减少量</source>
        <translation>At this magnification raster films cannot show the reduction</translation>
    </message>
    <message>
        <source>线性部分：</source>
        <translation>Linear part:</translation>
    </message>
    <message>
        <source>组合码的线性部分（EAN/UPC 数字，或 GS1-128 / DataBar 的 GS1 数据），条码内容为二维部分</source>
        <translation>The linear part of the composite symbol (EAN/UPC digits, or GS1 data for GS1-128 / DataBar); the content is the 2D part</translation>
    </message>
</context>
<context>
    <name>ControlShapeCommand</name>
    <message>
        <source>调整 %1 的控制点</source>
        <translation>Adjust %1 control point</translation>
    </message>
</context>
<context>
    <name>DataDialog</name>
    <message>
        <source>数据</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>无数据源</source>
        <translation>No data source</translation>
    </message>
    <message>
        <source>CSV/TSV 文件</source>
        <translation>CSV/TSV file</translation>
    </message>
    <message>
        <source>数据库</source>
        <translation>Database</translation>
    </message>
    <message>
        <source>刷新预览</source>
        <translation>Refresh preview</translation>
    </message>
    <message>
        <source>数据源:</source>
        <translation>Data source:</translation>
    </message>
    <message>
        <source>预览(前 %1 行):</source>
        <translation>Preview (first %1 rows):</translation>
    </message>
    <message>
        <source>浏览...</source>
        <translation>Browse...</translation>
    </message>
    <message>
        <source>文件:</source>
        <translation>File:</translation>
    </message>
    <message>
        <source>自动识别</source>
        <translation>Detect</translation>
    </message>
    <message>
        <source>逗号 ,</source>
        <translation>Comma ,</translation>
    </message>
    <message>
        <source>分号 ;</source>
        <translation>Semicolon ;</translation>
    </message>
    <message>
        <source>制表符</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>分隔符:</source>
        <translation>Delimiter:</translation>
    </message>
    <message>
        <source>首行为字段名</source>
        <translation>First row holds the field names</translation>
    </message>
    <message>
        <source>编码:</source>
        <translation>Encoding:</translation>
    </message>
    <message>
        <source>SQLite 文件</source>
        <translation>SQLite file</translation>
    </message>
    <message>
        <source>类型:</source>
        <translation>Kind:</translation>
    </message>
    <message>
        <source>数据库:</source>
        <translation>Database:</translation>
    </message>
    <message>
        <source>主机:</source>
        <translation>Host:</translation>
    </message>
    <message>
        <source>默认</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>端口:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>用户:</source>
        <translation>User:</translation>
    </message>
    <message>
        <source>环境变量名;密码本身从不保存</source>
        <translation>Name of an environment variable; the password itself is never saved</translation>
    </message>
    <message>
        <source>密码变量:</source>
        <translation>Password variable:</translation>
    </message>
    <message>
        <source>表:</source>
        <translation>Table:</translation>
    </message>
    <message>
        <source>或 SELECT 语句</source>
        <translation>or a SELECT statement</translation>
    </message>
    <message>
        <source>查询:</source>
        <translation>Query:</translation>
    </message>
    <message>
        <source>计数器</source>
        <translation>Counter</translation>
    </message>
    <message>
        <source>起始</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>步长</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>位数</source>
        <translation>Digits</translation>
    </message>
    <message>
        <source>前缀</source>
        <translation>Prefix</translation>
    </message>
    <message>
        <source>后缀</source>
        <translation>Suffix</translation>
    </message>
    <message>
        <source>递增</source>
        <translation>Advances</translation>
    </message>
    <message>
        <source>添加计数器</source>
        <translation>Add counter</translation>
    </message>
    <message>
        <source>删除计数器</source>
        <translation>Remove counter</translation>
    </message>
    <message>
        <source>计数器(在内容中写 ${名称}):</source>
        <translation>Counters (write ${name} in a content):</translation>
    </message>
    <message>
        <source>每条记录</source>
        <translation>Per record</translation>
    </message>
    <message>
        <source>每张标签(跨份数)</source>
        <translation>Per label (across copies)</translation>
    </message>
    <message>
        <source>每份(每条记录重新开始)</source>
        <translation>Per copy (restarts with each record)</translation>
    </message>
    <message>
        <source>无法读取: %1</source>
        <translation>Cannot read: %1</translation>
    </message>
    <message>
        <source>选择数据文件</source>
        <translation>Choose a data file</translation>
    </message>
    <message>
        <source>CSV/TSV 文件 (*.csv *.tsv *.txt);;所有文件 (*)</source>
        <translation>CSV/TSV files (*.csv *.tsv *.txt);;All files (*)</translation>
    </message>
    <message>
        <source>选择 SQLite 数据库</source>
        <translation>Choose an SQLite database</translation>
    </message>
    <message>
        <source>SQLite 数据库 (*.sqlite *.sqlite3 *.db);;所有文件 (*)</source>
        <translation>SQLite databases (*.sqlite *.sqlite3 *.db);;All files (*)</translation>
    </message>
    <message>
        <source>序号%1</source>
        <translation>serial%1</translation>
    </message>
    <message>
        <source>预览(前 %1 行)</source>
        <translation>Preview (first %1 rows)</translation>
    </message>
</context>
<context>
    <name>DrawView</name>
    <message>
        <source>&apos;%1&apos; 在打开后已被其他程序修改。
是: 覆盖那些修改; 否: 另存为其他文件; 取消: 不保存。</source>
        <translation>&apos;%1&apos; was changed by another program since it was opened.
Yes: overwrite those changes; No: save under another name; Cancel: do not save.</translation>
    </message>
    <message>
        <source>Marquetta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write file %1:
%2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>变更 </source>
        <translation>Modified </translation>
    </message>
    <message>
        <source>&apos;%1&apos;内容变更.
 是否保存本次修改内容 ?</source>
        <translation>&apos;%1&apos; has been modified.
Do you want to save your changes?</translation>
    </message>
    <message>
        <source>Marquetta 设计 (*.xml);;所有文件 (*)</source>
        <translation>Marquetta designs (*.xml);;All files (*)</translation>
    </message>
    <message>
        <source>%1 (第 %2 行, 第 %3 列)</source>
        <translation>%1 (line %2, column %3)</translation>
    </message>
    <message>
        <source>这不是标签设计文件 (根元素不是 &quot;canvas&quot;)</source>
        <translation>This is not a label design (its root element is not &quot;canvas&quot;)</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Save As</translation>
    </message>
</context>
<context>
    <name>FilmDialogBase</name>
    <message>
        <source>制版</source>
        <translation>Platemaking</translation>
    </message>
</context>
<context>
    <name>FilmDialogSupport</name>
    <message>
        <source>选择你要的颜色</source>
        <translation>Choose a colour</translation>
    </message>
</context>
<context>
    <name>FilmExport</name>
    <message>
        <source>无法写入胶片文件 %1。</source>
        <translation>Cannot write the film file %1.</translation>
    </message>
    <message>
        <source>%1
仍然导出胶片吗？</source>
        <translation>%1
Export the film anyway?</translation>
    </message>
    <message>
        <source>胶片文件 %1 已写入，但回读验证未通过：%2</source>
        <translation>The film file %1 was written, but reading it back failed: %2</translation>
    </message>
</context>
<context>
    <name>FilmPlatePage</name>
    <message>
        <source>印刷色（不填为黑色或CMYK）</source>
        <translation>Printing ink (empty for black or CMYK)</translation>
    </message>
    <message>
        <source>专色名称：</source>
        <translation>Spot ink name:</translation>
    </message>
    <message>
        <source>替代色(%)：</source>
        <translation>Alternate (%):</translation>
    </message>
    <message>
        <source>不对齐</source>
        <translation>Not snapped</translation>
    </message>
    <message>
        <source>输出设备分辨率</source>
        <translation>Output device resolution</translation>
    </message>
    <message>
        <source>空白区标记 &lt; &gt;</source>
        <translation>Light-margin marks &lt; &gt;</translation>
    </message>
    <message>
        <source>EAN-13、EAN-8、UPC-A、UPC-E 的空白区中印 &lt; 和 &gt;</source>
        <translation>Prints &lt; and &gt; in the quiet zones of EAN-13, EAN-8, UPC-A and UPC-E</translation>
    </message>
</context>
<context>
    <name>FilmPreview</name>
    <message>
        <source>无法生成条码预览</source>
        <translation>The barcode cannot be previewed</translation>
    </message>
</context>
<context>
    <name>GraphicsBezier</name>
    <message>
        <source>bezier</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GraphicsEllipseItem</name>
    <message>
        <source>ellipse</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GraphicsImgItem</name>
    <message>
        <source>无图片</source>
        <translation>No picture</translation>
    </message>
</context>
<context>
    <name>GraphicsItemGroup</name>
    <message>
        <source>group</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GraphicsLineItem</name>
    <message>
        <source>line</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GraphicsPolygonItem</name>
    <message>
        <source>polygon</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GroupShapeCommand</name>
    <message>
        <source>编组 %1</source>
        <translation>Group %1</translation>
    </message>
</context>
<context>
    <name>GuideViewer</name>
    <message>
        <source>用户指南</source>
        <translation>User guide</translation>
    </message>
</context>
<context>
    <name>ImgTool</name>
    <message>
        <source>选择图片</source>
        <translation>Choose a picture</translation>
    </message>
    <message>
        <source>图片 (*.png *.jpg *.jpeg *.bmp *.gif *.tif *.tiff *.svg *.webp);;所有文件 (*)</source>
        <translation>Pictures (*.png *.jpg *.jpeg *.bmp *.gif *.tif *.tiff *.svg *.webp);;All files (*)</translation>
    </message>
    <message>
        <source>无法使用图片 %1：%2</source>
        <translation>Cannot use the picture %1: %2</translation>
    </message>
</context>
<context>
    <name>PdfPageBox</name>
    <message>
        <source>The PDF&apos;s page size cannot be set to %1 × %2 mm</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileNames</name>
    <message>
        <source>%1 is a file, not a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the folder %1 cannot be written to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LabelFiles</name>
    <message>
        <source>The label is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture would be %1 x %2 pixels; pictures are limited to %3 pixels a side and %4 MB. Choose a lower resolution or a smaller label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not enough memory for a picture of %1 x %2 pixels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown image format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing to write</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LabelPrinter</name>
    <message>
        <source>The printer &quot;%1&quot; cannot be reached; the label was not printed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is stopped; the label was not printed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>条码 &quot;%1&quot; 的模块只有 %2 个打印点 (至少应为 2 个点)。</source>
        <translation>The modules of barcode &quot;%1&quot; are only %2 printer dot wide (2 or more read reliably).</translation>
    </message>
    <message>
        <source>条码 &quot;%1&quot; 对齐打印点后尺寸改变了 %2%。</source>
        <translation>Snapping barcode &quot;%1&quot; to the printer&apos;s dots changes its size by %2%.</translation>
    </message>
    <message>
        <source>%1
偏移 X %2 mm, Y %3 mm, 缩放 %4%</source>
        <translation>%1
Offset X %2 mm, Y %3 mm, scale %4%</translation>
    </message>
</context>
<context>
    <name>LabelStock</name>
    <message>
        <source>the label needs a width and a height above 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the corner radius is more than half the label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the gap cannot be negative</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the sheet needs a width and a height above 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a sheet holds from 1 to %1 labels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the first label&apos;s offset cannot be negative</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the pitch is smaller than the label, so labels overlap</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>打印标签轮廓页</source>
        <translation>Print Label Outline Page</translation>
    </message>
    <message>
        <source>打印标签轮廓页...</source>
        <translation>Label Outline Page...</translation>
    </message>
    <message>
        <source>打印标签纸上每个标签位置的轮廓和编号, 用于对照标签纸</source>
        <translation>Prints the outline and number of every place of the stock, to hold against the label sheet</translation>
    </message>
    <message>
        <source>ZPL 打印机...</source>
        <translation>ZPL Printers...</translation>
    </message>
    <message>
        <source>选择直接接收 ZPL 的热敏打印机及其分辨率</source>
        <translation>Choose the thermal printers that are sent ZPL directly, and their resolution</translation>
    </message>
    <message>
        <source>设计 &apos;%1&apos; 已在另一个窗口或程序中打开, 两边保存会互相覆盖。
是: 只读打开; 否: 打开为副本 (未命名); 取消: 不打开。</source>
        <translation>The design &apos;%1&apos; is open in another window or program; saves on both sides would overwrite each other.
Yes: open read-only; No: open as a copy (untitled); Cancel: do not open.</translation>
    </message>
    <message>
        <source>设计已打开</source>
        <translation>Design already open</translation>
    </message>
    <message>
        <source>Marquetta2022</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关于我们 </source>
        <translation>About Marquetta </translation>
    </message>
    <message>
        <source>Marquetta2022 V1.0 是一款专业的高清条码设计软件，专注于条码设计领域，支持多达一百余种类型的一维码和二维码。如您在使用过程中有任何疑问，请查阅“帮助”菜单中的用户指南。</source>
        <translation>Marquetta2022 V1.0 is a professional high-definition barcode design program, dedicated to barcode design, supporting more than one hundred kinds of linear and two-dimensional barcodes. If you have any questions while using it, see the user guide in the Help menu.</translation>
    </message>
    <message>
        <source>新建(&amp;N) </source>
        <translation>&amp;New </translation>
    </message>
    <message>
        <source>新建标签 </source>
        <translation>Create a new label </translation>
    </message>
    <message>
        <source>打开(&amp;O)... </source>
        <translation>&amp;Open... </translation>
    </message>
    <message>
        <source>打开已保存文件</source>
        <translation>Open a saved design</translation>
    </message>
    <message>
        <source>打印(&amp;P)... </source>
        <translation>&amp;Print... </translation>
    </message>
    <message>
        <source>打印视图中内容</source>
        <translation>Print the label</translation>
    </message>
    <message>
        <source>预览(&amp;V)... </source>
        <translation>Print pre&amp;view... </translation>
    </message>
    <message>
        <source>视图内容打印预览 </source>
        <translation>Print preview of the label </translation>
    </message>
    <message>
        <source>导出为pdf(&amp;D)... </source>
        <translation>Export as P&amp;DF... </translation>
    </message>
    <message>
        <source>视图内容导出为pdf文档 </source>
        <translation>Export the label as a PDF document </translation>
    </message>
    <message>
        <source>导出位图(&amp;I)... </source>
        <translation>Export &amp;image... </translation>
    </message>
    <message>
        <source>视图内容导出为图片文档</source>
        <translation>Export the label as a picture</translation>
    </message>
    <message>
        <source>保存(&amp;S) </source>
        <translation>&amp;Save </translation>
    </message>
    <message>
        <source>保存文件到本地磁盘</source>
        <translation>Save the file to disk</translation>
    </message>
    <message>
        <source>关闭程序 </source>
        <translation>Quit </translation>
    </message>
    <message>
        <source>退出应用程序</source>
        <translation>Quit the application</translation>
    </message>
    <message>
        <source>关闭 </source>
        <translation>Close </translation>
    </message>
    <message>
        <source>关闭此窗口</source>
        <translation>Close this window</translation>
    </message>
    <message>
        <source>全部关闭 </source>
        <translation>Close all </translation>
    </message>
    <message>
        <source>关闭所有窗体</source>
        <translation>Close all label windows</translation>
    </message>
    <message>
        <source>标签罗列(&amp;T) </source>
        <translation>&amp;Tile labels </translation>
    </message>
    <message>
        <source>列出所有标签</source>
        <translation>Tile all labels</translation>
    </message>
    <message>
        <source>标签层叠(&amp;C) </source>
        <translation>&amp;Cascade labels </translation>
    </message>
    <message>
        <source>层叠展示所有标签</source>
        <translation>Cascade all labels</translation>
    </message>
    <message>
        <source>下一个标签页 </source>
        <translation>Next label </translation>
    </message>
    <message>
        <source>移动到下一个标签设计界面</source>
        <translation>Move to the next label window</translation>
    </message>
    <message>
        <source>前一个标签页 </source>
        <translation>Previous label </translation>
    </message>
    <message>
        <source>移动到前一个标签设计界面</source>
        <translation>Move to the previous label window</translation>
    </message>
    <message>
        <source>关于(&amp;A) </source>
        <translation>&amp;About </translation>
    </message>
    <message>
        <source>应用程序信息 </source>
        <translation>About this program </translation>
    </message>
    <message>
        <source>右侧对齐  </source>
        <translation>Align right  </translation>
    </message>
    <message>
        <source>左侧对齐 </source>
        <translation>Align left </translation>
    </message>
    <message>
        <source>水平对齐 </source>
        <translation>Align middles </translation>
    </message>
    <message>
        <source>中心对齐 </source>
        <translation>Align centres </translation>
    </message>
    <message>
        <source>顶部对齐 </source>
        <translation>Align top </translation>
    </message>
    <message>
        <source>底部对齐 </source>
        <translation>Align bottom </translation>
    </message>
    <message>
        <source>横向对齐 </source>
        <translation>Distribute horizontally </translation>
    </message>
    <message>
        <source>竖向对齐 </source>
        <translation>Distribute vertically </translation>
    </message>
    <message>
        <source>高度对齐 </source>
        <translation>Same height </translation>
    </message>
    <message>
        <source>宽度对齐 </source>
        <translation>Same width </translation>
    </message>
    <message>
        <source>对齐 </source>
        <translation>Align </translation>
    </message>
    <message>
        <source>置顶 </source>
        <translation>Bring to front </translation>
    </message>
    <message>
        <source>置底 </source>
        <translation>Send to back </translation>
    </message>
    <message>
        <source>组合 </source>
        <translation>Group </translation>
    </message>
    <message>
        <source>解除组合 </source>
        <translation>Ungroup </translation>
    </message>
    <message>
        <source>选择 </source>
        <translation>Select </translation>
    </message>
    <message>
        <source>线条 </source>
        <translation>Line </translation>
    </message>
    <message>
        <source>矩形 </source>
        <translation>Rectangle </translation>
    </message>
    <message>
        <source>圆角矩形 </source>
        <translation>Rounded rectangle </translation>
    </message>
    <message>
        <source>圆形 </source>
        <translation>Ellipse </translation>
    </message>
    <message>
        <source>多边(&amp;P) </source>
        <translation>&amp;Polygon </translation>
    </message>
    <message>
        <source>折线 </source>
        <translation>Polyline </translation>
    </message>
    <message>
        <source>曲线 </source>
        <translation>Curve </translation>
    </message>
    <message>
        <source>旋转 </source>
        <translation>Rotate </translation>
    </message>
    <message>
        <source>文本 </source>
        <translation>Text </translation>
    </message>
    <message>
        <source>一维码 </source>
        <translation>1D barcode </translation>
    </message>
    <message>
        <source>二维条码 </source>
        <translation>2D barcode </translation>
    </message>
    <message>
        <source>数字胶片 </source>
        <translation>Retail film </translation>
    </message>
    <message>
        <source>图片 </source>
        <translation>Picture </translation>
    </message>
    <message>
        <source>删除(&amp;D) </source>
        <translation>&amp;Delete </translation>
    </message>
    <message>
        <source>放大 </source>
        <translation>Zoom in </translation>
    </message>
    <message>
        <source>缩小 </source>
        <translation>Zoom out </translation>
    </message>
    <message>
        <source>复制 </source>
        <translation>Copy </translation>
    </message>
    <message>
        <source>粘贴 </source>
        <translation>Paste </translation>
    </message>
    <message>
        <source>剪切 </source>
        <translation>Cut </translation>
    </message>
    <message>
        <source>文件(&amp;F) </source>
        <translation>&amp;File </translation>
    </message>
    <message>
        <source>编辑(&amp;E) </source>
        <translation>&amp;Edit </translation>
    </message>
    <message>
        <source>视图(&amp;V) </source>
        <translation>&amp;View </translation>
    </message>
    <message>
        <source>设计(&amp;D) </source>
        <translation>&amp;Design </translation>
    </message>
    <message>
        <source>设计元素(&amp;D) </source>
        <translation>&amp;Design elements </translation>
    </message>
    <message>
        <source>设计排版 </source>
        <translation>Arrange </translation>
    </message>
    <message>
        <source>打印(&amp;P) </source>
        <translation>&amp;Print </translation>
    </message>
    <message>
        <source>窗口(&amp;W) </source>
        <translation>&amp;Window </translation>
    </message>
    <message>
        <source>帮助(&amp;H) </source>
        <translation>&amp;Help </translation>
    </message>
    <message>
        <source>编辑 </source>
        <translation>Edit </translation>
    </message>
    <message>
        <source>绘图 </source>
        <translation>Drawing </translation>
    </message>
    <message>
        <source>最近打开的文件</source>
        <translation>Recent files</translation>
    </message>
    <message>
        <source>适合窗口 </source>
        <translation>Fit in window </translation>
    </message>
    <message>
        <source>整个标签显示在窗口中</source>
        <translation>Show the whole label in the window</translation>
    </message>
    <message>
        <source>属性面板</source>
        <translation>Property panel</translation>
    </message>
    <message>
        <source>用户指南(&amp;U) </source>
        <translation>&amp;User guide </translation>
    </message>
    <message>
        <source>打开本地的用户指南</source>
        <translation>Open the user guide</translation>
    </message>
    <message>
        <source>设计预览 </source>
        <translation>Design preview </translation>
    </message>
    <message>
        <source>设计预览</source>
        <translation>Design preview</translation>
    </message>
    <message>
        <source>请在此处输入你要生成条码内容 </source>
        <translation>Type the barcode content here </translation>
    </message>
    <message>
        <source>条码内容 </source>
        <translation>Barcode content </translation>
    </message>
    <message>
        <source>文字内容 </source>
        <translation>Text content </translation>
    </message>
    <message>
        <source>内容 </source>
        <translation>Content </translation>
    </message>
    <message>
        <source>已选择 %1 个元素</source>
        <translation>%1 items selected</translation>
    </message>
    <message>
        <source>所选元素没有文字内容</source>
        <translation>The selected item has no text content</translation>
    </message>
    <message>
        <source>选择文字或条码元素后在此编辑内容</source>
        <translation>Select a text or barcode item to edit its content here</translation>
    </message>
    <message>
        <source>选择条码元素后在此编辑条码设置</source>
        <translation>Select a barcode item to edit its settings here</translation>
    </message>
    <message>
        <source>条码内容</source>
        <translation>Barcode content</translation>
    </message>
    <message>
        <source>条码编辑</source>
        <translation>Barcode edit</translation>
    </message>
    <message>
        <source>元素属性</source>
        <translation>Item properties</translation>
    </message>
    <message>
        <source>File loaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;%1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marquetta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write file %1:
%2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BMP (*.bmp);;PNG (*.png);;JPEG (*.jpg *.jpeg);;All files (*.*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打印网格和辅助线</source>
        <translation>Print grid and guides</translation>
    </message>
    <message>
        <source>打印、预览和导出时带上网格、拉伸原点和选择框，用于校样</source>
        <translation>Print, preview and export with the grid, stretch origins and selection frames, for proofs</translation>
    </message>
    <message>
        <source>The label cannot be printed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The label (%1 × %2 mm) is larger than the page (%3 × %4 mm) and will be cut off at the page&apos;s edges. Print it anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The label cannot be printed on &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>验证全部条码</source>
        <translation>Verify all barcodes</translation>
    </message>
    <message>
        <source>读回当前标签上的每个条码并列出结果</source>
        <translation>Read back every barcode of the current label and list the results</translation>
    </message>
    <message>
        <source>另存为...</source>
        <translation>Save &amp;As...</translation>
    </message>
    <message>
        <source>以新的名称保存标签</source>
        <translation>Save the label under a new name</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Cannot read file %1:
%2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>恢复标签</source>
        <translation>Recover label</translation>
    </message>
    <message>
        <source>上次未正常退出时, 标签 &apos;%1&apos; 有未保存的修改 (%2 自动保存)。
打开: 恢复该标签; 丢弃: 删除恢复副本; 忽略: 下次再问。</source>
        <translation>When Marquetta last ended abnormally, label &apos;%1&apos; had unsaved changes (saved automatically at %2).
Open: recover the label; Discard: delete the recovery copy; Ignore: ask again next time.</translation>
    </message>
    <message>
        <source>修改 %1</source>
        <translation>Edit %1</translation>
    </message>
    <message>
        <source>置顶 %1</source>
        <translation>Bring %1 to front</translation>
    </message>
    <message>
        <source>置底 %1</source>
        <translation>Send %1 to back</translation>
    </message>
    <message>
        <source>对齐</source>
        <translation>Align</translation>
    </message>
    <message>
        <source>粘贴 %1</source>
        <translation>Paste %1</translation>
    </message>
    <message>
        <source>标签位置</source>
        <translation>Label position</translation>
    </message>
    <message>
        <source>从第几个标签开始:</source>
        <translation>Start at label:</translation>
    </message>
    <message>
        <source>标签设置...</source>
        <translation>Label Stock...</translation>
    </message>
    <message>
        <source>选择标签纸 (卷装或单张纸) 和标签尺寸</source>
        <translation>Choose the label stock (roll or sheet) and the label size</translation>
    </message>
    <message>
        <source>打印机校准...</source>
        <translation>Printer Calibration...</translation>
    </message>
    <message>
        <source>设置打印机的偏移和缩放校正，打印校准页</source>
        <translation>Set the printer&apos;s offset and scale correction, print the calibration page</translation>
    </message>
    <message>
        <source>打印标签轮廓 (测试打印)</source>
        <translation>Print label outlines (test print)</translation>
    </message>
    <message>
        <source>打印裁切标记</source>
        <translation>Print crop marks</translation>
    </message>
    <message>
        <source>镜像打印</source>
        <translation>Print mirrored</translation>
    </message>
    <message>
        <source>条码对齐打印点</source>
        <translation>Align barcodes to printer dots</translation>
    </message>
    <message>
        <source>标尺以毫米显示</source>
        <translation>Rulers in millimetres</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>仍然打印吗?</source>
        <translation>Print anyway?</translation>
    </message>
    <message>
        <source>全选 </source>
        <translation>Select &amp;All</translation>
    </message>
    <message>
        <source>选择标签上的全部元素</source>
        <translation>Select every item on the label</translation>
    </message>
    <message>
        <source>向左旋转 90°</source>
        <translation>Rotate 90° &amp;Left</translation>
    </message>
    <message>
        <source>向右旋转 90°</source>
        <translation>Rotate 90° &amp;Right</translation>
    </message>
    <message>
        <source>旋转 180°</source>
        <translation>Rotate 18&amp;0°</translation>
    </message>
    <message>
        <source>水平翻转</source>
        <translation>Flip &amp;Horizontally</translation>
    </message>
    <message>
        <source>垂直翻转</source>
        <translation>Flip &amp;Vertically</translation>
    </message>
    <message>
        <source>在标签上水平居中</source>
        <translation>&amp;Centre Across the Label</translation>
    </message>
    <message>
        <source>在标签上垂直居中</source>
        <translation>Centre &amp;Down the Label</translation>
    </message>
    <message>
        <source>排列(&amp;A) </source>
        <translation>&amp;Arrange</translation>
    </message>
    <message>
        <source>旋转 %1</source>
        <translation>Rotate %1</translation>
    </message>
    <message>
        <source>水平翻转 %1</source>
        <translation>Flip %1 horizontally</translation>
    </message>
    <message>
        <source>垂直翻转 %1</source>
        <translation>Flip %1 vertically</translation>
    </message>
    <message>
        <source>居中 %1</source>
        <translation>Centre %1</translation>
    </message>
    <message>
        <source>这些条码无法编码，不会出现在输出中：
%1

仍要继续吗？</source>
        <translation>These barcodes cannot be encoded and will be left out:
%1

Continue anyway?</translation>
    </message>
    <message>
        <source>几何</source>
        <translation>Geometry</translation>
    </message>
    <message>
        <source>宽</source>
        <translation>W</translation>
    </message>
    <message>
        <source>高</source>
        <translation>H</translation>
    </message>
    <message>
        <source>角度</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>毫米</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>英寸</source>
        <translation>in</translation>
    </message>
    <message>
        <source>吸附与参考线</source>
        <translation>Snap with guides</translation>
    </message>
    <message>
        <source>这些条码无法编码，不会出现在输出中：
%1

</source>
        <translation>These barcodes cannot be encoded and will be left out:
%1

</translation>
    </message>
    <message>
        <source>这些条码不符合标准尺寸，可能难以扫描：
%1

</source>
        <translation>These barcodes are outside their standard sizes and may scan badly:
%1

</translation>
    </message>
    <message>
        <source>仍要继续吗？</source>
        <translation>Continue anyway?</translation>
    </message>
</context>
<context>
    <name>MergeCheck</name>
    <message>
        <source>record %1, %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文本</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>一维条码</source>
        <translation>1D barcode</translation>
    </message>
    <message>
        <source>二维条码</source>
        <translation>2D barcode</translation>
    </message>
    <message>
        <source>商品条码</source>
        <translation>product barcode</translation>
    </message>
    <message>
        <source>%1 columns, the header has %2</source>
        <translation>%1 columns, the header has %2</translation>
    </message>
    <message>
        <source>records %1, %2: %3</source>
        <translation>records %1, %2: %3</translation>
    </message>
    <message>
        <source>text does not fit its box: it needs %1 × %2 mm, the box is %3 × %4 mm</source>
        <translation>text does not fit its box: it needs %1 × %2 mm, the box is %3 × %4 mm</translation>
    </message>
</context>
<context>
    <name>MergeController</name>
    <message>
        <source>数据(&amp;T) </source>
        <translation>Da&amp;ta</translation>
    </message>
    <message>
        <source>数据源和计数器...</source>
        <translation>Data source and counters...</translation>
    </message>
    <message>
        <source>检查全部记录</source>
        <translation>Check all records</translation>
    </message>
    <message>
        <source>按记录打印...</source>
        <translation>Print records...</translation>
    </message>
    <message>
        <source>按记录导出 PDF...</source>
        <translation>Export records to PDF...</translation>
    </message>
    <message>
        <source>按记录导出图片...</source>
        <translation>Export records as pictures...</translation>
    </message>
    <message>
        <source>按记录导出胶片...</source>
        <translation>Export records as films...</translation>
    </message>
    <message>
        <source>记录 </source>
        <translation>Records</translation>
    </message>
    <message>
        <source>数据</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>无法读取数据源:
%1</source>
        <translation>The data source cannot be read:
%1</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>正在检查记录...</source>
        <translation>Checking records...</translation>
    </message>
    <message>
        <source>……另有 %1 个问题</source>
        <translation>... and %1 more problems</translation>
    </message>
    <message>
        <source>%1 条记录有问题,尚未输出任何内容:

%2

跳过这些记录继续输出吗?</source>
        <translation>%1 records have problems; nothing has been written yet:

%2

Skip these records and go on?</translation>
    </message>
    <message>
        <source>没有可输出的记录。</source>
        <translation>There are no records left to write.</translation>
    </message>
    <message>
        <source>输出失败,未写入任何文件:
%1</source>
        <translation>The output failed; no file was written:
%1</translation>
    </message>
    <message>
        <source>已取消,未写入任何文件</source>
        <translation>Cancelled; no file was written</translation>
    </message>
    <message>
        <source>未知字段名 &quot;%1&quot;</source>
        <translation>Unknown field name &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 条记录全部检查通过。</source>
        <translation>All %1 records passed the check.</translation>
    </message>
    <message>
        <source>正在打印...</source>
        <translation>Printing...</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正在导出 PDF...</source>
        <translation>Exporting PDF...</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG (*.png);;BMP (*.bmp);;JPEG (*.jpg *.jpeg);;All files (*.*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正在导出图片...</source>
        <translation>Exporting pictures...</translation>
    </message>
    <message>
        <source>选择胶片文件夹、格式和命名</source>
        <translation>Choose the film folder, format and naming</translation>
    </message>
    <message>
        <source>EPS (*.eps);;SVG (*.svg);;EMF (*.emf);;BMP (*.bmp);;PCX (*.pcx);;GIF (*.gif);;TIF (*.tif);;TXT (*.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正在导出胶片...</source>
        <translation>Exporting films...</translation>
    </message>
    <message>
        <source>已写入 %1 个胶片文件</source>
        <translation>%1 film files written</translation>
    </message>
</context>
<context>
    <name>MergeRun</name>
    <message>
        <source>the output cannot start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>page %1 cannot be started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the output did not finish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the label is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot write in the folder %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot move the picture into place as %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot create the folder %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MergeSettingsCommand</name>
    <message>
        <source>更改数据设置</source>
        <translation>Change data settings</translation>
    </message>
</context>
<context>
    <name>MoveShapeCommand</name>
    <message>
        <source>移动 %1</source>
        <translation>Move %1</translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>未指定图片文件</source>
        <translation>No picture file given</translation>
    </message>
    <message>
        <source>文件不存在或无法读取</source>
        <translation>The file does not exist or cannot be read</translation>
    </message>
    <message>
        <source>不是普通文件</source>
        <translation>Not a regular file</translation>
    </message>
    <message>
        <source>文件太大（超过 512 MB）</source>
        <translation>The file is too large (over 512 MB)</translation>
    </message>
    <message>
        <source>无法读取图片尺寸，不是可识别的图片</source>
        <translation>Cannot read the picture&apos;s size; not a recognised picture</translation>
    </message>
    <message>
        <source>图片太大（%1 × %2 像素，上限为一亿像素）</source>
        <translation>The picture is too large (%1 × %2 pixels, the limit is 100 million pixels)</translation>
    </message>
    <message>
        <source>不是可识别的图片格式</source>
        <translation>Not a recognised picture format</translation>
    </message>
</context>
<context>
    <name>PictureResolutionDialog</name>
    <message>
        <source>导出位图</source>
        <translation>Export image</translation>
    </message>
    <message>
        <source>分辨率:</source>
        <translation>Resolution:</translation>
    </message>
    <message>
        <source>%1 dpi (%2 × %3 像素)</source>
        <translation>%1 dpi (%2 × %3 pixels)</translation>
    </message>
    <message>
        <source>%1 dpi (过大)</source>
        <translation>%1 dpi (too large)</translation>
    </message>
    <message>
        <source>标签整体导出，1 个单位 = 1 点 (1/72 英寸)。</source>
        <translation>The whole label is exported; 1 unit = 1 point (1/72 inch).</translation>
    </message>
</context>
<context>
    <name>PropertyBrowser</name>
    <message>
        <source>属性</source>
        <translation>Property</translation>
    </message>
    <message>
        <source>值</source>
        <translation>Value</translation>
    </message>
</context>
<context>
    <name>PropertyDisplayNames</name>
    <message>
        <source>对象名称</source>
        <translation>Object name</translation>
    </message>
    <message>
        <source>线条颜色</source>
        <translation>Line colour</translation>
    </message>
    <message>
        <source>填充颜色</source>
        <translation>Fill colour</translation>
    </message>
    <message>
        <source>宽度</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>高度</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>位置</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>字体</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>内容</source>
        <translation>Content</translation>
    </message>
    <message>
        <source>条码类型</source>
        <translation>Barcode type</translation>
    </message>
    <message>
        <source>条色</source>
        <translation>Bars</translation>
    </message>
    <message>
        <source>空色</source>
        <translation>Spaces</translation>
    </message>
    <message>
        <source>图片文件</source>
        <translation>Picture file</translation>
    </message>
    <message>
        <source>对象</source>
        <translation>Object</translation>
    </message>
    <message>
        <source>图形</source>
        <translation>Shape</translation>
    </message>
    <message>
        <source>组合</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>文本</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>一维码</source>
        <translation>1D barcode</translation>
    </message>
    <message>
        <source>二维条码</source>
        <translation>2D barcode</translation>
    </message>
    <message>
        <source>数字胶片</source>
        <translation>Retail film</translation>
    </message>
    <message>
        <source>缩小文字以适应</source>
        <translation>Shrink to fit</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>数据库密码</source>
        <translation>Database password</translation>
    </message>
    <message>
        <source>%1@%2 的密码:</source>
        <translation>Password of %1@%2:</translation>
    </message>
</context>
<context>
    <name>RecentFiles</name>
    <message>
        <source>清除列表</source>
        <translation>Clear list</translation>
    </message>
</context>
<context>
    <name>RecordPreview</name>
    <message>
        <source>记录 </source>
        <translation>Record </translation>
    </message>
    <message>
        <source>预览的第一条记录</source>
        <translation>First record previewed</translation>
    </message>
    <message>
        <source>数据</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>无法预览记录:
%1</source>
        <translation>Cannot preview the records:
%1</translation>
    </message>
    <message>
        <source> 预览记录 %1–%2 </source>
        <translation> Records %1–%2 previewed </translation>
    </message>
</context>
<context>
    <name>RecordRunDialog</name>
    <message>
        <source>按记录输出</source>
        <translation>Output by record</translation>
    </message>
    <message>
        <source>全部 %1 条记录</source>
        <translation>All %1 records</translation>
    </message>
    <message>
        <source>记录</source>
        <translation>Records</translation>
    </message>
    <message>
        <source>至</source>
        <translation>to</translation>
    </message>
    <message>
        <source>每条记录份数:</source>
        <translation>Copies per record:</translation>
    </message>
</context>
<context>
    <name>RectLikeItem</name>
    <message>
        <source>rectangle</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RemoveShapeCommand</name>
    <message>
        <source>删除 %1</source>
        <translation>Delete %1</translation>
    </message>
</context>
<context>
    <name>ResizeShapeCommand</name>
    <message>
        <source>缩放 %1</source>
        <translation>Resize %1</translation>
    </message>
</context>
<context>
    <name>RotateShapeCommand</name>
    <message>
        <source>旋转 %1</source>
        <translation>Rotate %1</translation>
    </message>
</context>
<context>
    <name>SetStockCommand</name>
    <message>
        <source>Label Stock %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SheetPlacePicker</name>
    <message>
        <source>起始标签位置</source>
        <translation>Start position</translation>
    </message>
    <message>
        <source>单击打印开始的标签位置; 之前的位置视为已用</source>
        <translation>Click the place where printing starts; the places before it count as used</translation>
    </message>
    <message>
        <source>第 %1 个标签位置, 共 %2 个</source>
        <translation>Place %1 of %2</translation>
    </message>
</context>
<context>
    <name>SheetPrintTab</name>
    <message>
        <source>标签位置</source>
        <translation>Label position</translation>
    </message>
    <message>
        <source>份数为从起始位置到本张末尾的标签数, 打印出一整张</source>
        <translation>The copies are the places from the start position to the end of the sheet, so that one full sheet comes out</translation>
    </message>
    <message>
        <source>从第 %1 个标签开始 (单击选择):</source>
        <translation>Start at label %1 (click to choose):</translation>
    </message>
    <message>
        <source>填满本张 (%1 份)</source>
        <translation>Fill the sheet (%1 copies)</translation>
    </message>
</context>
<context>
    <name>StockDialog</name>
    <message>
        <source>标签设置</source>
        <translation>Label Stock</translation>
    </message>
    <message>
        <source>搜索标签 (名称或尺寸)</source>
        <translation>Search stock (name or size)</translation>
    </message>
    <message>
        <source>卷装 (每页一张)</source>
        <translation>Roll (one label a page)</translation>
    </message>
    <message>
        <source>单张纸 (多张标签)</source>
        <translation>Sheet (several labels)</translation>
    </message>
    <message>
        <source>毫米</source>
        <translation>Millimetres</translation>
    </message>
    <message>
        <source>英寸</source>
        <translation>Inches</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>圆角矩形</source>
        <translation>Rounded rectangle</translation>
    </message>
    <message>
        <source>椭圆 / 圆形</source>
        <translation>Ellipse / round</translation>
    </message>
    <message>
        <source>标签</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>名称:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>类型:</source>
        <translation>Kind:</translation>
    </message>
    <message>
        <source>单位:</source>
        <translation>Unit:</translation>
    </message>
    <message>
        <source>宽度:</source>
        <translation>Width:</translation>
    </message>
    <message>
        <source>高度:</source>
        <translation>Height:</translation>
    </message>
    <message>
        <source>形状:</source>
        <translation>Shape:</translation>
    </message>
    <message>
        <source>圆角半径:</source>
        <translation>Corner radius:</translation>
    </message>
    <message>
        <source>卷装</source>
        <translation>Roll</translation>
    </message>
    <message>
        <source>标签间隙:</source>
        <translation>Gap between labels:</translation>
    </message>
    <message>
        <source>纸张</source>
        <translation>Paper</translation>
    </message>
    <message>
        <source>纸张宽度:</source>
        <translation>Paper width:</translation>
    </message>
    <message>
        <source>纸张高度:</source>
        <translation>Paper height:</translation>
    </message>
    <message>
        <source>列数:</source>
        <translation>Columns:</translation>
    </message>
    <message>
        <source>行数:</source>
        <translation>Rows:</translation>
    </message>
    <message>
        <source>左边距:</source>
        <translation>Left offset:</translation>
    </message>
    <message>
        <source>上边距:</source>
        <translation>Top offset:</translation>
    </message>
    <message>
        <source>水平间距:</source>
        <translation>Horizontal pitch:</translation>
    </message>
    <message>
        <source>垂直间距:</source>
        <translation>Vertical pitch:</translation>
    </message>
    <message>
        <source>保存到我的标签</source>
        <translation>Keep as my stock</translation>
    </message>
    <message>
        <source> 英寸</source>
        <translation> in</translation>
    </message>
    <message>
        <source> 毫米</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>标签超出纸张范围</source>
        <translation>The labels do not fit on the paper</translation>
    </message>
    <message>
        <source>Marquetta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请先为标签输入一个名称。</source>
        <translation>Enter a name for the stock first.</translation>
    </message>
    <message>
        <source>无法读取我的标签 %1:
%2</source>
        <translation>Cannot read my stocks %1:
%2</translation>
    </message>
    <message>
        <source>无法保存我的标签 %1:
%2</source>
        <translation>Cannot save my stocks %1:
%2</translation>
    </message>
</context>
<context>
    <name>StockPreview</name>
    <message>
        <source>无效的标签尺寸</source>
        <translation>Invalid label size</translation>
    </message>
</context>
<context>
    <name>UnGroupShapeCommand</name>
    <message>
        <source>取消编组</source>
        <translation>Ungroup</translation>
    </message>
</context>
<context>
    <name>Verification</name>
    <message>
        <source>数据模式下此码制只能承载 ASCII 字符，非 ASCII 字符会被读成乱码</source>
        <translation>In data mode this symbology carries ASCII only; other characters read back garbled</translation>
    </message>
    <message>
        <source>数字太少：EAN-13 需要 12 或 13 位数字，5 位以内会成为附加码</source>
        <translation>Too few digits: EAN-13 needs 12 or 13 digits; 5 or fewer make an add-on</translation>
    </message>
    <message>
        <source>此胶片格式不是图形</source>
        <translation>This film format is not a picture</translation>
    </message>
    <message>
        <source>无法把胶片文件读成图像</source>
        <translation>The film file cannot be read as a picture</translation>
    </message>
    <message>
        <source>识读器只能读出组合码的线性部分</source>
        <translation>The reader reads only the linear part of composite symbols</translation>
    </message>
    <message>
        <source>识读器不支持此码制</source>
        <translation>The reader does not support this symbology</translation>
    </message>
    <message>
        <source>识读器读不出只含 (01) 的 GS1 DataBar 扩展码</source>
        <translation>The reader cannot read GS1 DataBar Expanded holding only (01)</translation>
    </message>
    <message>
        <source>可读，内容一致</source>
        <translation>Readable, content matches</translation>
    </message>
    <message>
        <source>可读，但读出的内容不同：%1</source>
        <translation>Readable, but reads differently: %1</translation>
    </message>
    <message>
        <source>无法识读</source>
        <translation>Unreadable</translation>
    </message>
    <message>
        <source>无法验证（%1）</source>
        <translation>Cannot be verified (%1)</translation>
    </message>
    <message>
        <source>内容无法承载：%1</source>
        <translation>Content cannot be carried: %1</translation>
    </message>
    <message>
        <source>编码失败：%1</source>
        <translation>Encoding failed: %1</translation>
    </message>
    <message>
        <source>对比度 %1（%2%）</source>
        <translation>Contrast %1 (%2%)</translation>
    </message>
    <message>
        <source>，条色比空色浅</source>
        <translation>, bars lighter than spaces</translation>
    </message>
    <message>
        <source>，条色过浅或空色过深</source>
        <translation>, bars too light or spaces too dark</translation>
    </message>
    <message>
        <source>；</source>
        <translation>; </translation>
    </message>
    <message>
        <source>无法识读：%1</source>
        <translation>Unreadable: %1</translation>
    </message>
    <message>
        <source>可读，但有风险：%1</source>
        <translation>Readable, but at risk: %1</translation>
    </message>
    <message>
        <source>模块只有 %1 个打印点（%2 dpi），至少应为 2 个点</source>
        <translation>modules of only %1 printer dots (%2 dpi); at least 2 are needed</translation>
    </message>
</context>
<context>
    <name>VerificationStatus</name>
    <message>
        <source>应读出：%1</source>
        <translation>Expected: %1</translation>
    </message>
    <message>
        <source>实际读出：%1</source>
        <translation>Read: %1</translation>
    </message>
    <message>
        <source>（另有 %1 项）</source>
        <translation> (%1 more)</translation>
    </message>
</context>
<context>
    <name>VerifyAllDialog</name>
    <message>
        <source>验证全部条码</source>
        <translation>Verify all barcodes</translation>
    </message>
    <message>
        <source>条码</source>
        <translation>Barcode</translation>
    </message>
    <message>
        <source>码制</source>
        <translation>Symbology</translation>
    </message>
    <message>
        <source>应读出</source>
        <translation>Expected</translation>
    </message>
    <message>
        <source>实际读出</source>
        <translation>Read</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>对比度</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <source>重新验证</source>
        <translation>Verify again</translation>
    </message>
    <message>
        <source>正在验证条码...</source>
        <translation>Verifying barcodes...</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>%1 条记录全部通过: %2</source>
        <translation>all %1 records pass: %2</translation>
    </message>
    <message>
        <source>%1 条记录有问题(第 %2 条): %3</source>
        <translation>%1 records with problems (records %2): %3</translation>
    </message>
    <message>
        <source>没有打开的标签。</source>
        <translation>No label is open.</translation>
    </message>
    <message>
        <source>此标签上没有条码，没有可验证的内容。</source>
        <translation>This label has no barcodes: there is nothing to verify.</translation>
    </message>
    <message>
        <source>%1 个条码全部通过验证。</source>
        <translation>All %1 barcodes pass verification.</translation>
    </message>
    <message>
        <source>%1 个条码中 %2 个有问题。</source>
        <translation>%2 of %1 barcodes have problems.</translation>
    </message>
    <message>
        <source>已检查 %1 条记录(共 %2 条)上的 %3 个条码: </source>
        <translation>Checked %3 barcodes on %1 records (of %2): </translation>
    </message>
    <message>
        <source>全部通过。</source>
        <translation>all pass.</translation>
    </message>
    <message>
        <source>%1 条记录有问题(第 %2 条)。</source>
        <translation>%1 records with problems (records %2).</translation>
    </message>
    <message>
        <source>已取消: 其余记录未检查。</source>
        <translation>Cancelled: the other records were not checked.</translation>
    </message>
</context>
<context>
    <name>ZplPrintersDialog</name>
    <message>
        <source>ZPL 打印机</source>
        <translation>ZPL Printers</translation>
    </message>
    <message>
        <source>勾选的打印机直接接收 ZPL 标签语言 (热敏标签打印机), 条码以打印机自身的分辨率打印。</source>
        <translation>Checked printers are sent the ZPL label language as it is (thermal label printers); barcodes print at the printer's own resolution.</translation>
    </message>
    <message>
        <source>无法读取打印系统的打印机: %1</source>
        <translation>Cannot read the print system's printers: %1</translation>
    </message>
    <message>
        <source>打印机</source>
        <translation>Printer</translation>
    </message>
    <message>
        <source>说明</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>发送 ZPL</source>
        <translation>Sends ZPL</translation>
    </message>
    <message>
        <source>分辨率</source>
        <translation>Resolution</translation>
    </message>
    <message>
        <source>(打印系统中已没有此打印机)</source>
        <translation>(no longer in the print system)</translation>
    </message>
    <message>
        <source>此打印机的驱动程序为 ZPL 打印机, 总是发送 ZPL</source>
        <translation>This printer's driver is for a ZPL printer: it is always sent ZPL</translation>
    </message>
    <message>
        <source>%1 的分辨率</source>
        <translation>Resolution of %1</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>基础设置</source>
        <translation>Basic settings</translation>
    </message>
    <message>
        <source>条码：</source>
        <translation>Barcode:</translation>
    </message>
    <message>
        <source>文件：</source>
        <translation>File:</translation>
    </message>
    <message>
        <source>颜色：</source>
        <translation>Colours:</translation>
    </message>
    <message>
        <source>条色</source>
        <translation>Bars</translation>
    </message>
    <message>
        <source>空色</source>
        <translation>Spaces</translation>
    </message>
    <message>
        <source>系数：</source>
        <translation>Scale:</translation>
    </message>
    <message>
        <source>减少量(%)：</source>
        <translation>Reduct. (%):</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>导出数字胶片</source>
        <translation>Export film</translation>
    </message>
    <message>
        <source>其它设置</source>
        <translation>Other settings</translation>
    </message>
    <message>
        <source>CMYK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GS1体系</source>
        <translation>GS1 parentheses</translation>
    </message>
    <message>
        <source>GS1检查</source>
        <translation>GS1 check</translation>
    </message>
    <message>
        <source> 模式：</source>
        <translation> Mode:</translation>
    </message>
    <message>
        <source>显示文字</source>
        <translation>Show text</translation>
    </message>
    <message>
        <source>静区</source>
        <translation>Quiet zones</translation>
    </message>
    <message>
        <source>左右：</source>
        <translation>Left/right:</translation>
    </message>
    <message>
        <source>上下：</source>
        <translation>Top/bottom:</translation>
    </message>
    <message>
        <source>边框设置：</source>
        <translation>Border:</translation>
    </message>
    <message>
        <source>字体：</source>
        <translation>Font:</translation>
    </message>
    <message>
        <source>字体大小：</source>
        <translation>Font size:</translation>
    </message>
</context>
<context>
    <name>jpDialog</name>
    <message>
        <source>商品条码工业印刷数字胶片设计</source>
        <translation>Retail barcode film for industrial printing</translation>
    </message>
    <message>
        <source>基本设置</source>
        <translation>Basic settings</translation>
    </message>
    <message>
        <source>指示符：</source>
        <translation>Indicator:</translation>
    </message>
    <message>
        <source>条码号：</source>
        <translation>Number:</translation>
    </message>
    <message>
        <source>颜色设置：</source>
        <translation>Colours:</translation>
    </message>
    <message>
        <source>条色</source>
        <translation>Bars</translation>
    </message>
    <message>
        <source>空色</source>
        <translation>Spaces</translation>
    </message>
    <message>
        <source>字体类型：</source>
        <translation>Font:</translation>
    </message>
    <message>
        <source>字体大小：</source>
        <translation>Font size:</translation>
    </message>
    <message>
        <source>显示文字</source>
        <translation>Show text</translation>
    </message>
    <message>
        <source>条码类型：</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>放大系数：</source>
        <translation>Scale:</translation>
    </message>
    <message>
        <source>胶片格式：</source>
        <translation>Film format:</translation>
    </message>
    <message>
        <source>减少量(%)：</source>
        <translation>Reduct. (%):</translation>
    </message>
    <message>
        <source>其它设置</source>
        <translation>Other settings</translation>
    </message>
    <message>
        <source>CMYK颜色模式</source>
        <translation>CMYK</translation>
    </message>
    <message>
        <source> 数据模式：</source>
        <translation> Data mode:</translation>
    </message>
    <message>
        <source>GS1模式检查</source>
        <translation>GS1 no check</translation>
    </message>
    <message>
        <source>GS1体系</source>
        <translation>GS1 parentheses</translation>
    </message>
    <message>
        <source>静区设置</source>
        <translation>Quiet zones</translation>
    </message>
    <message>
        <source>左右空白区：</source>
        <translation>Left/right:</translation>
    </message>
    <message>
        <source>上下空白区：</source>
        <translation>Top/bottom:</translation>
    </message>
    <message>
        <source>周边框设置：</source>
        <translation>Border:</translation>
    </message>
    <message>
        <source>边框宽度：</source>
        <translation>Border width:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>导出数字胶片</source>
        <translation>Export film</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EAN-13</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ITF-14</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>商品条码胶片总是印有条码文字</source>
        <translation>Retail barcode films always show the human-readable text</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>textDialog</name>
    <message>
        <source>文字内容</source>
        <translation>Text content</translation>
    </message>
    <message>
        <source>字体类型：</source>
        <translation>Font:</translation>
    </message>
    <message>
        <source>颜色设置：</source>
        <translation>Colours:</translation>
    </message>
    <message>
        <source>选择字体颜色</source>
        <translation>Choose the text colour</translation>
    </message>
    <message>
        <source>字体大小设置：</source>
        <translation>Font size:</translation>
    </message>
    <message>
        <source>文字内容：</source>
        <translation>Text:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>缩小文字以适应方框</source>
        <translation>Shrink text to fit its box</translation>
    </message>
</context>
<context>
    <name>tmDialog</name>
    <message>
        <source>一维条码工业印刷数字胶片设计</source>
        <translation>1D barcode film for industrial printing</translation>
    </message>
    <message>
        <source>基本设置</source>
        <translation>Basic settings</translation>
    </message>
    <message>
        <source>条码类型：</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>文件类型：</source>
        <translation>File type:</translation>
    </message>
    <message>
        <source>放大系数：</source>
        <translation>Scale:</translation>
    </message>
    <message>
        <source>字体类型：</source>
        <translation>Font:</translation>
    </message>
    <message>
        <source>是否显示文字</source>
        <translation>Show text</translation>
    </message>
    <message>
        <source>字体大小设置：</source>
        <translation>Font size:</translation>
    </message>
    <message>
        <source>颜色设置：</source>
        <translation>Colours:</translation>
    </message>
    <message>
        <source>条色</source>
        <translation>Bars</translation>
    </message>
    <message>
        <source>空色</source>
        <translation>Spaces</translation>
    </message>
    <message>
        <source>条码内容：</source>
        <translation>Content:</translation>
    </message>
    <message>
        <source>其它设置</source>
        <translation>Other settings</translation>
    </message>
    <message>
        <source>CMYK颜色模式</source>
        <translation>CMYK</translation>
    </message>
    <message>
        <source>设置静区</source>
        <translation>Quiet zones</translation>
    </message>
    <message>
        <source>条宽减少量(%)：</source>
        <translation>Reduction (%):</translation>
    </message>
    <message>
        <source>左右空白区：</source>
        <translation>Left/right:</translation>
    </message>
    <message>
        <source>上下空白区：</source>
        <translation>Top/bottom:</translation>
    </message>
    <message>
        <source>边框设置：</source>
        <translation>Border:</translation>
    </message>
    <message>
        <source>边框宽度：</source>
        <translation>Border width:</translation>
    </message>
    <message>
        <source> 数据模式：</source>
        <translation> Data mode:</translation>
    </message>
    <message>
        <source>GS1模式检查</source>
        <translation>GS1 no check</translation>
    </message>
    <message>
        <source>GS1体系</source>
        <translation>GS1 parentheses</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source> 关闭</source>
        <translation> Close</translation>
    </message>
    <message>
        <source>导出条码</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code 11</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 of 5 Standard (Matrix) </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 of 5 Interleaved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 of 5 IATA </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 of 5 Data Logic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 of 5 Industrial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code 39 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extended Code 39</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EAN-13</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EAN + Check Digit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GS1-128</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Codabar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code 128</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deutsche Post Leitcode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deutsche Post Identcode </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code 93 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flattermarken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GS1 DataBar Omnidirectional</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GS1 DataBar Limited</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GS1 DataBar Expanded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Telepen Alpha</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UPC-A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UPC-A + Check Digit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UPC-E </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UPC-E + Check Digit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USPS (U.S. Postal Service) POSTNET</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MSI Plessey</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Facing Identification Mark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LOGMARS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pharmacode One-Track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pharmazentralnummer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code 128 (Subset B) </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Australia Post Standard Customer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Australia Post Redirection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ISBN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Royal Mail 4 State</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EAN-14</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vehicle Identification Number </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SSCC-18(NVE-18)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Japanese Postal Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korea Post </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USPS PLANET</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USPS Intelligent Mail (OneCode)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UK Plessey</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Telepen Numeric</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ITF-14</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dutch Post KIX Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DAFT Code </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DPD Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BARCODE_HIBC_128 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BARCODE_HIBC_39</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Royal Mail 4-state Mailmark </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code 32 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EAN Composite </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GS1-128 Composite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GS1 DataBar Omnidirectional Composite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GS1 DataBar Limited Composite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GS1 DataBar Expanded Composite </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UPC-A Composite </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UPC-E Composite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GS1 DataBar Stacked Composite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GS1 DataBar Stacked Omnidirectional Composite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GS1 DataBar Expanded Stacked Composite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>twodDialog</name>
    <message>
        <source>二维码工业印刷数字胶片设计</source>
        <translation>2D barcode film for industrial printing</translation>
    </message>
    <message>
        <source> 基本设置</source>
        <translation> Basic settings</translation>
    </message>
    <message>
        <source>二维码类型：</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>文件类型：</source>
        <translation>File type:</translation>
    </message>
    <message>
        <source>放大系数：</source>
        <translation>Scale:</translation>
    </message>
    <message>
        <source>颜色设置：</source>
        <translation>Colours:</translation>
    </message>
    <message>
        <source>条色</source>
        <translation>Bars</translation>
    </message>
    <message>
        <source>空色</source>
        <translation>Spaces</translation>
    </message>
    <message>
        <source>二维码内容：</source>
        <translation>Content:</translation>
    </message>
    <message>
        <source>其它设置</source>
        <translation>Other settings</translation>
    </message>
    <message>
        <source>CMYK颜色模式</source>
        <translation>CMYK</translation>
    </message>
    <message>
        <source>圆点图案</source>
        <translation>Dotted</translation>
    </message>
    <message>
        <source> 数据模式：</source>
        <translation> Data mode:</translation>
    </message>
    <message>
        <source>GS1模式检查</source>
        <translation>GS1 no check</translation>
    </message>
    <message>
        <source>GS1体系</source>
        <translation>GS1 parentheses</translation>
    </message>
    <message>
        <source>静区设置</source>
        <translation>Quiet zones</translation>
    </message>
    <message>
        <source>左右空白区：</source>
        <translation>Left/right:</translation>
    </message>
    <message>
        <source>上下空白区：</source>
        <translation>Top/bottom:</translation>
    </message>
    <message>
        <source>周边框设置：</source>
        <translation>Border:</translation>
    </message>
    <message>
        <source>边框宽度：</source>
        <translation>Border width:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>导出二维码</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code 16k </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code 49</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pharmacode Two-Track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF417</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compact PDF417 (Truncated PDF417)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MaxiCode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QR Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Matrix (ECC200) </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Codablock-F</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GS1 DataBar Stacked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GS1 DataBar Expanded Stacked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MicroPDF417 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aztec Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Micro QR Code </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HIBC Data Matrix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HIBC QR Code </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HIBC PDF417</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HIBC MicroPDF417 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HIBC Codablock-F</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HIBC Aztec Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DotCode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Han Xin (Chinese Sensible) Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aztec Runes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code One</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grid Matrix </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UPNQR </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ultracode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rectangular Micro QR Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrintJobStatus</name>
    <message>
        <source>打印作业 %1 (%2): %3</source>
        <translation>Print job %1 (%2): %3</translation>
    </message>
    <message>
        <source>打印作业 %1 已完成</source>
        <translation>Print job %1 completed</translation>
    </message>
    <message>
        <source>打印机 &quot;%1&quot; 没有打印标签:
%2</source>
        <translation>The printer &quot;%1&quot; did not print the labels:
%2</translation>
    </message>
</context>
<context>
    <name>FilmDialogBase</name>
    <message>
        <source>制版</source>
        <translation>Plate</translation>
    </message>
</context>
<context>
    <name>Zpl</name>
    <message>
        <source>the file takes no more data</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BarcodeItem</name>
    <message>
        <source>条码内容无法编码</source>
        <translation>The barcode content cannot be encoded</translation>
    </message>
</context>
<context>
    <name>RetailContent</name>
    <message>
        <source>%1 附加码须为 2 或 5 位数字</source>
        <translation>%1 add-on must be 2 or 5 digits</translation>
    </message>
    <message>
        <source>%1 只能包含数字</source>
        <translation>%1 takes digits only</translation>
    </message>
    <message>
        <source>%1 校验位应为 %2</source>
        <translation>%1 check digit should be %2</translation>
    </message>
    <message>
        <source>%1 须为 %2 位数字（现为 %3 位）</source>
        <translation>%1 needs %2 digits (has %3)</translation>
    </message>
    <message>
        <source>%1 的数制位只能是 0 或 1（现为 %2）</source>
        <translation>%1 number system must be 0 or 1 (is %2)</translation>
    </message>
</context>
<context>
    <name>SymbolSizeRow</name>
    <message>
        <source>模块 %1 mm · 放大 %2% · %3</source>
        <translation>Module %1 mm · %2% · %3</translation>
    </message>
    <message>
        <source>适应框</source>
        <translation>Fit to box</translation>
    </message>
    <message>
        <source>把条码缩放到框内，放大系数随框而变</source>
        <translation>Scale the barcode into its box; the magnification follows the box</translation>
    </message>
    <message>
        <source>内容无法编码</source>
        <translation>Content cannot be encoded</translation>
    </message>
    <message>
        <source>条码的使用场合：决定检查所依据的尺寸标准</source>
        <translation>Where the barcode is scanned: the size standard it is checked against</translation>
    </message>
    <message>
        <source>模块 %1 mm（%2 dpi 下 %3 点）· 放大 %4% · %5</source>
        <translation>Module %1 mm (%3 dots at %2 dpi) · %4% · %5</translation>
    </message>
</context>
<context>
    <name>SourceConsentPrompt</name>
    <message>
        <source>数据</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>服务器已接受密码。在系统密钥环中记住 %1@%2 的密码吗?</source>
        <translation>The server accepted the password. Remember the password of %1@%2 in the system keyring?</translation>
    </message>
</context>
<context>
    <name>InsertFieldButton</name>
    <message>
        <source>记录号</source>
        <translation>record number</translation>
    </message>
    <message>
        <source>份数序号</source>
        <translation>copy number</translation>
    </message>
    <message>
        <source>页码</source>
        <translation>page number</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>date</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>time</translation>
    </message>
    <message>
        <source>插入字段</source>
        <translation>Insert field</translation>
    </message>
    <message>
        <source>在光标处插入数据字段、计数器或内置字段</source>
        <translation>Inserts a data field, a counter or a built-in field at the cursor</translation>
    </message>
    <message>
        <source>数据字段</source>
        <translation>Data fields</translation>
    </message>
    <message>
        <source>未设置数据源(菜单“数据”)</source>
        <translation>No data source (menu "Data")</translation>
    </message>
    <message>
        <source>连接数据库后列出字段</source>
        <translation>Fields are listed once the database is connected</translation>
    </message>
    <message>
        <source>无法读取数据源: %1</source>
        <translation>Cannot read the data source: %1</translation>
    </message>
    <message>
        <source>计数器</source>
        <translation>Counters</translation>
    </message>
    <message>
        <source>内置</source>
        <translation>Built-in</translation>
    </message>
</context>
<context>
    <name>RecordVerification</name>
    <message>
        <source>第 %1 条记录: %2</source>
        <translation>record %1: %2</translation>
    </message>
</context>
<context>
    <name>SymbolLimits</name>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>GS1 零售 POS 规格</source>
        <translation>the GS1 retail POS table</translation>
    </message>
    <message>
        <source>GS1 通用分销规格</source>
        <translation>the GS1 general distribution table</translation>
    </message>
    <message>
        <source>GS1 零售与通用分销规格</source>
        <translation>the GS1 retail and general distribution table</translation>
    </message>
    <message>
        <source>ISO 码制规范</source>
        <translation>the ISO symbology standard</translation>
    </message>
    <message>
        <source>零售 POS</source>
        <translation>Retail point of sale</translation>
    </message>
    <message>
        <source>通用分销</source>
        <translation>General distribution</translation>
    </message>
    <message>
        <source>零售与通用分销</source>
        <translation>Retail and general distribution</translation>
    </message>
    <message>
        <source>按码制</source>
        <translation>By symbology</translation>
    </message>
    <message>
        <source>模块只有 %1 个打印点（%2 dpi），至少应为 2 个点</source>
        <translation>module of only %1 printer dots (%2 dpi), 2 at least</translation>
    </message>
    <message>
        <source>X 尺寸 %1 mm 小于%2的下限 %3 mm</source>
        <translation>X-dimension %1 mm below the minimum %3 mm of %2</translation>
    </message>
    <message>
        <source>X 尺寸 %1 mm 大于%2的上限 %3 mm</source>
        <translation>X-dimension %1 mm above the maximum %3 mm of %2</translation>
    </message>
    <message>
        <source>条高 %1 mm 低于%2要求的 %3 mm</source>
        <translation>bar height %1 mm below the %3 mm of %2</translation>
    </message>
    <message>
        <source>图形</source>
        <translation>shape</translation>
    </message>
    <message>
        <source>空白区被标签边缘截断（左右各需 %1 / %2 个模块）</source>
        <translation>quiet zone cut by the label's edge (%1 / %2 modules needed left / right)</translation>
    </message>
    <message>
        <source>空白区被其他项目遮挡：%1</source>
        <translation>quiet zone covered by %1</translation>
    </message>
</context>
<context>
    <name>BarcodeEditPanel</name>
    <message>
        <source>非 ASCII 字符按 UTF-8 字节编码</source>
        <translation>Non-ASCII characters as UTF-8 bytes</translation>
    </message>
    <message>
        <source>数据模式下没有字符集切换的码制（如 Code 128）：扫描器按 UTF-8 读取时，中文等内容才能读回</source>
        <translation>For symbologies without a character set switch (such as Code 128) in data mode: Chinese and other non-ASCII content reads back only on scanners set to UTF-8</translation>
    </message>
</context>
<context>
    <name>WindowProgress</name>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>ZintMessages</name>
    <message>
        <source>没有要编码的内容</source>
        <translation>There is no content to encode</translation>
    </message>
    <message>
        <source>内容的长度不符合此条码的要求</source>
        <translation>The content's length does not suit this barcode</translation>
    </message>
    <message>
        <source>GS1 内容有误：应用标识符（AI）或其数据不正确</source>
        <translation>The GS1 content is wrong: an application identifier (AI) or its data is not valid</translation>
    </message>
    <message>
        <source>有一个选项不适用于此条码，已改用其他设置</source>
        <translation>An option does not apply to this barcode and was replaced</translation>
    </message>
    <message>
        <source>内容已自动加上 ECI 字符集标记</source>
        <translation>An ECI character-set marker was added to the content</translation>
    </message>
    <message>
        <source>条码不完全符合其标准，有的扫描器可能读不出</source>
        <translation>The barcode does not fully comply with its standard; some scanners may not read it</translation>
    </message>
    <message>
        <source>内容太长，此条码容纳不下</source>
        <translation>The content is too long for this barcode</translation>
    </message>
    <message>
        <source>内容中有此条码无法编码的字符或数据</source>
        <translation>The content has characters or data this barcode cannot encode</translation>
    </message>
    <message>
        <source>校验位不正确</source>
        <translation>The check digit is wrong</translation>
    </message>
    <message>
        <source>所选的选项不适用于此条码</source>
        <translation>An option chosen does not suit this barcode</translation>
    </message>
    <message>
        <source>条码库内部出错，未能生成条码</source>
        <translation>The barcode library failed internally and made no barcode</translation>
    </message>
    <message>
        <source>无法打开输出文件</source>
        <translation>The output file cannot be opened</translation>
    </message>
    <message>
        <source>内存不足，未能生成条码</source>
        <translation>Not enough memory to make the barcode</translation>
    </message>
    <message>
        <source>输出文件未能写完</source>
        <translation>The output file could not be written completely</translation>
    </message>
    <message>
        <source>内容需要 ECI 字符集标记，但不允许使用</source>
        <translation>The content needs an ECI character-set marker, which is not allowed here</translation>
    </message>
    <message>
        <source>条码将不符合其标准</source>
        <translation>The barcode would not comply with its standard</translation>
    </message>
    <message>
        <source>未能生成条码</source>
        <translation>No barcode could be made</translation>
    </message>
    <message>
        <source>条码库给出了警告</source>
        <translation>The barcode library gave a warning</translation>
    </message>
</context>
<context>
    <name>StockNames</name>
    <message>
        <source>地址标签</source>
        <translation>address</translation>
    </message>
    <message>
        <source>包裹标签</source>
        <translation>parcel</translation>
    </message>
    <message>
        <source>运单标签</source>
        <translation>shipping</translation>
    </message>
    <message>
        <source>回邮地址标签</source>
        <translation>return address</translation>
    </message>
    <message>
        <source>半页标签</source>
        <translation>half sheet</translation>
    </message>
    <message>
        <source>整页标签</source>
        <translation>full sheet</translation>
    </message>
    <message>
        <source>产品标签</source>
        <translation>product</translation>
    </message>
    <message>
        <source>货架标签</source>
        <translation>shelf</translation>
    </message>
    <message>
        <source>价格标签</source>
        <translation>price</translation>
    </message>
    <message>
        <source>圆形标签</source>
        <translation>round</translation>
    </message>
    <message>
        <source>热敏卷标</source>
        <translation>Thermal roll</translation>
    </message>
    <message>
        <source>圆形卷标</source>
        <translation>Round roll</translation>
    </message>
    <message>
        <source>珠宝标签</source>
        <translation>Jewellery tag</translation>
    </message>
</context>
</TS>
