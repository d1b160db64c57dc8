<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>AddShapeCommand</name>
    <message>
        <source>添加 %1</source>
        <translation type="unfinished"></translation>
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
</context>
<context>
    <name>Autosaver</name>
    <message>
        <source>无法写入 %1 的恢复副本: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BorderKinds</name>
    <message>
        <source>无边框</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上下边框</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>四周边框</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上线边框</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CalibrationDialog</name>
    <message>
        <source>打印机校准</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 毫米</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打印校准页</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marquetta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法在 &quot;%1&quot; 上打印校准页。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打印校准页，量出标尺刻度到纸边的实际距离：向右或向下偏了就输入负的偏移；100 mm 量出 99 mm 时缩放设为 101%。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打印机:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>水平偏移:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>垂直偏移:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>缩放:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandText</name>
    <message>
        <source>组合</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>线条</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>矩形</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>圆角矩形</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>椭圆</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>曲线</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>多边形</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>折线</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文本</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>图片</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>一维码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>二维码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数字胶片</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>对象</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 个对象</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CompositeAndReduction</name>
    <message>
        <source>当前放大系数下位图胶片无法体现减少量</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>线性部分：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>组合码的线性部分（EAN/UPC 数字，或 GS1-128 / DataBar 的 GS1 数据），条码内容为二维部分</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ControlShapeCommand</name>
    <message>
        <source>调整 %1 的控制点</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DataDialog</name>
    <message>
        <source>数据</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无数据源</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV/TSV 文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数据库</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>刷新预览</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数据源:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>预览(前 %1 行):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>浏览...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自动识别</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>逗号 ,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>分号 ;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>制表符</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>分隔符:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>首行为字段名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>编码:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SQLite 文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>类型:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数据库:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>主机:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>默认</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>端口:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>用户:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>环境变量名;密码本身从不保存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>密码变量:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>表:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>或 SELECT 语句</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>查询:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>计数器</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>起始</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>步长</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>位数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>前缀</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>后缀</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>递增</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>添加计数器</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>删除计数器</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>计数器(在内容中写 ${名称}):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>每条记录</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>每张标签(跨份数)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>每份(每条记录重新开始)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法读取: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>选择数据文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV/TSV 文件 (*.csv *.tsv *.txt);;所有文件 (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>选择 SQLite 数据库</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SQLite 数据库 (*.sqlite *.sqlite3 *.db);;所有文件 (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>序号%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>预览(前 %1 行)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DrawView</name>
    <message>
        <source>&apos;%1&apos; 在打开后已被其他程序修改。
是: 覆盖那些修改; 否: 另存为其他文件; 取消: 不保存。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marquetta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write file %1:
%2.</source>
        <translation>无法写入文件 %1：
%2。</translation>
    </message>
    <message>
        <source>变更 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos;内容变更.
 是否保存本次修改内容 ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marquetta 设计 (*.xml);;所有文件 (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (第 %2 行, 第 %3 列)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>这不是标签设计文件 (根元素不是 &quot;canvas&quot;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>另存为</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FilmDialogBase</name>
    <message>
        <source>制版</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FilmDialogSupport</name>
    <message>
        <source>选择你要的颜色</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FilmExport</name>
    <message>
        <source>无法写入胶片文件 %1。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1
仍然导出胶片吗？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>胶片文件 %1 已写入，但回读验证未通过：%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FilmPlatePage</name>
    <message>
        <source>印刷色（不填为黑色或CMYK）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>专色名称：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>替代色(%)：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>不对齐</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>输出设备分辨率</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>空白区标记 &lt; &gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EAN-13、EAN-8、UPC-A、UPC-E 的空白区中印 &lt; 和 &gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FilmPreview</name>
    <message>
        <source>无法生成条码预览</source>
        <translation type="unfinished"></translation>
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
        <source>无图片</source>
        <translation type="unfinished"></translation>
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
        <source>编组 %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GuideViewer</name>
    <message>
        <source>用户指南</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImgTool</name>
    <message>
        <source>选择图片</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>图片 (*.png *.jpg *.jpeg *.bmp *.gif *.tif *.tiff *.svg *.webp);;所有文件 (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法使用图片 %1：%2</source>
        <translation type="unfinished"></translation>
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
        <translation>未知的图片格式</translation>
    </message>
    <message>
        <source>The picture is empty</source>
        <translation>图片为空</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>条码 &quot;%1&quot; 对齐打印点后尺寸改变了 %2%。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1
偏移 X %2 mm, Y %3 mm, 缩放 %4%</source>
        <translation type="unfinished"></translation>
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
        <source>设计 &apos;%1&apos; 已在另一个窗口或程序中打开, 两边保存会互相覆盖。
是: 只读打开; 否: 打开为副本 (未命名); 取消: 不打开。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设计已打开</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These barcodes cannot be encoded and will be left out:
%1

Continue anyway?</source>
        <translation>这些条码无法编码，将不会输出：
%1

仍要继续吗？</translation>
    </message>
    <message>
        <source>Marquetta2022</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关于我们 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marquetta2022 V1.0 是一款专业的高清条码设计软件，专注于条码设计领域，支持多达一百余种类型的一维码和二维码。如您在使用过程中有任何疑问，请查阅“帮助”菜单中的用户指南。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>新建(&amp;N) </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>新建标签 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打开(&amp;O)... </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打开已保存文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打印(&amp;P)... </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打印视图中内容</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>预览(&amp;V)... </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>视图内容打印预览 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>导出为pdf(&amp;D)... </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>视图内容导出为pdf文档 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>导出位图(&amp;I)... </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>视图内容导出为图片文档</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存(&amp;S) </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存文件到本地磁盘</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关闭程序 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>退出应用程序</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关闭 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关闭此窗口</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>全部关闭 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关闭所有窗体</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>标签罗列(&amp;T) </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>列出所有标签</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>标签层叠(&amp;C) </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>层叠展示所有标签</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下一个标签页 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>移动到下一个标签设计界面</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>前一个标签页 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>移动到前一个标签设计界面</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关于(&amp;A) </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>应用程序信息 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>右侧对齐  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>左侧对齐 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>水平对齐 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>中心对齐 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>顶部对齐 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>底部对齐 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>横向对齐 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>竖向对齐 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>高度对齐 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>宽度对齐 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>对齐 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>置顶 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>置底 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>组合 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>解除组合 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>选择 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>线条 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>矩形 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>圆角矩形 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>圆形 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>多边(&amp;P) </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>折线 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>曲线 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>旋转 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文本 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>一维码 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>二维条码 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数字胶片 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>图片 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>删除(&amp;D) </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>放大 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>缩小 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>复制 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>粘贴 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>剪切 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件(&amp;F) </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>编辑(&amp;E) </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>视图(&amp;V) </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设计(&amp;D) </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设计元素(&amp;D) </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设计排版 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打印(&amp;P) </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>窗口(&amp;W) </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>帮助(&amp;H) </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>编辑 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>绘图 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最近打开的文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>适合窗口 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>整个标签显示在窗口中</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>属性面板</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>用户指南(&amp;U) </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打开本地的用户指南</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设计预览 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设计预览</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请在此处输入你要生成条码内容 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>条码内容 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>条码内容</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>条码编辑</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>元素属性</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>Marquetta</source>
        <translation type="unfinished"></translation>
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
        <source>打印网格和辅助线</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打印、预览和导出时带上网格、拉伸原点和选择框，用于校样</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>读回当前标签上的每个条码并列出结果</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>另存为...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>以新的名称保存标签</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>撤销</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>恢复</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打开</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read file %1:
%2.</source>
        <translation>无法读取文件 %1：
%2。</translation>
    </message>
    <message>
        <source>恢复标签</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上次未正常退出时, 标签 &apos;%1&apos; 有未保存的修改 (%2 自动保存)。
打开: 恢复该标签; 丢弃: 删除恢复副本; 忽略: 下次再问。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>修改 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>置顶 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>置底 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>对齐</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>粘贴 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>标签位置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>从第几个标签开始:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>标签设置...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>选择标签纸 (卷装或单张纸) 和标签尺寸</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打印机校准...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设置打印机的偏移和缩放校正，打印校准页</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打印标签轮廓 (测试打印)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打印裁切标记</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>镜像打印</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>条码对齐打印点</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>标尺以毫米显示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自定义</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>仍然打印吗?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>全选 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>选择标签上的全部元素</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>向左旋转 90°</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>向右旋转 90°</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>旋转 180°</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>水平翻转</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>垂直翻转</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>在标签上水平居中</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>在标签上垂直居中</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>排列(&amp;A) </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>旋转 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>水平翻转 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>垂直翻转 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>居中 %1</source>
    </message>
    <message>
        <source>这些条码无法编码，不会出现在输出中：
%1

仍要继续吗？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>这些条码无法编码，不会出现在输出中：
%1

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>这些条码不符合标准尺寸，可能难以扫描：
%1

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>仍要继续吗？</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MergeCheck</name>
    <message>
        <source>record %1, %2: %3</source>
        <translation>记录 %1，%2：%3</translation>
    </message>
    <message>
        <source>文本</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>一维条码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>二维条码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>商品条码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 columns, the header has %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>records %1, %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>text does not fit its box: it needs %1 × %2 mm, the box is %3 × %4 mm</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MergeController</name>
    <message>
        <source>数据(&amp;T) </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数据源和计数器...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>检查全部记录</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>按记录打印...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>按记录导出 PDF...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>按记录导出图片...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>按记录导出胶片...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>记录 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数据</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法读取数据源:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正在检查记录...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>……另有 %1 个问题</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 条记录有问题,尚未输出任何内容:

%2

跳过这些记录继续输出吗?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>没有可输出的记录。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>输出失败,未写入任何文件:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已取消,未写入任何文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未知字段名 &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 条记录全部检查通过。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正在打印...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>正在导出 PDF...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>保存图片</translation>
    </message>
    <message>
        <source>PNG (*.png);;BMP (*.bmp);;JPEG (*.jpg *.jpeg);;All files (*.*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正在导出图片...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>选择胶片文件夹、格式和命名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EPS (*.eps);;SVG (*.svg);;EMF (*.emf);;BMP (*.bmp);;PCX (*.pcx);;GIF (*.gif);;TIF (*.tif);;TXT (*.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正在导出胶片...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已写入 %1 个胶片文件</source>
        <translation type="unfinished"></translation>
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
</context>
<context>
    <name>MergeSettingsCommand</name>
    <message>
        <source>更改数据设置</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MoveShapeCommand</name>
    <message>
        <source>移动 %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>未指定图片文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件不存在或无法读取</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>不是普通文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件太大（超过 512 MB）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法读取图片尺寸，不是可识别的图片</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>图片太大（%1 × %2 像素，上限为一亿像素）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>不是可识别的图片格式</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PictureResolutionDialog</name>
    <message>
        <source>导出位图</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>分辨率:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 dpi (%2 × %3 像素)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 dpi (过大)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>标签整体导出，1 个单位 = 1 点 (1/72 英寸)。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PropertyBrowser</name>
    <message>
        <source>属性</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>值</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PropertyDisplayNames</name>
    <message>
        <source>对象名称</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>线条颜色</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>填充颜色</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>宽度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>高度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>位置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>字体</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>内容</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>条码类型</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>条色</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>空色</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>图片文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>对象</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>图形</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>组合</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文本</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>图片</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>一维码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>二维条码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数字胶片</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>缩小文字以适应</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>数据库密码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1@%2 的密码:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecentFiles</name>
    <message>
        <source>清除列表</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecordRunDialog</name>
    <message>
        <source>按记录输出</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>全部 %1 条记录</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>记录</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>至</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>每条记录份数:</source>
        <translation type="unfinished"></translation>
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
        <source>删除 %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ResizeShapeCommand</name>
    <message>
        <source>缩放 %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RotateShapeCommand</name>
    <message>
        <source>旋转 %1</source>
        <translation type="unfinished"></translation>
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
    <name>StockDialog</name>
    <message>
        <source>标签设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>搜索标签 (名称或尺寸)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>卷装 (每页一张)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>单张纸 (多张标签)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>毫米</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>英寸</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>矩形</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>圆角矩形</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>椭圆 / 圆形</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>标签</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>名称:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>类型:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>单位:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>宽度:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>高度:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>形状:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>圆角半径:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>卷装</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>标签间隙:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>纸张</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>纸张宽度:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>纸张高度:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>列数:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>行数:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>左边距:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上边距:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>水平间距:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>垂直间距:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存到我的标签</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 英寸</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 毫米</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>标签超出纸张范围</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marquetta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请先为标签输入一个名称。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法读取我的标签 %1:
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法保存我的标签 %1:
%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StockPreview</name>
    <message>
        <source>无效的标签尺寸</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UnGroupShapeCommand</name>
    <message>
        <source>取消编组</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Verification</name>
    <message>
        <source>数据模式下此码制只能承载 ASCII 字符，非 ASCII 字符会被读成乱码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数字太少：EAN-13 需要 12 或 13 位数字，5 位以内会成为附加码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>此胶片格式不是图形</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法把胶片文件读成图像</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>识读器只能读出组合码的线性部分</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>识读器不支持此码制</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>识读器读不出只含 (01) 的 GS1 DataBar 扩展码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>可读，内容一致</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>可读，但读出的内容不同：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法识读</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法验证（%1）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>内容无法承载：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>编码失败：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>对比度 %1（%2%）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>，条色比空色浅</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>，条色过浅或空色过深</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>；</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法识读：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>可读，但有风险：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>模块只有 %1 个打印点（%2 dpi），至少应为 2 个点</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VerificationStatus</name>
    <message>
        <source>应读出：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>实际读出：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>（另有 %1 项）</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VerifyAllDialog</name>
    <message>
        <source>验证全部条码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>条码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>码制</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>应读出</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>实际读出</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>状态</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>对比度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>重新验证</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正在验证条码...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 条记录全部通过: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 条记录有问题(第 %2 条): %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>没有打开的标签。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>此标签上没有条码，没有可验证的内容。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 个条码全部通过验证。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 个条码中 %2 个有问题。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已检查 %1 条记录(共 %2 条)上的 %3 个条码: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>全部通过。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 条记录有问题(第 %2 条)。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已取消: 其余记录未检查。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>desginDialog</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>基础设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>条码：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>颜色：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>条色</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>空色</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>系数：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>减少量(%)：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>导出数字胶片</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>其它设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CMYK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GS1体系</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GS1检查</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 模式：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>显示文字</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>静区</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>左右：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上下：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>边框设置：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>字体：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>字体大小：</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>jpDialog</name>
    <message>
        <source>商品条码工业印刷数字胶片设计</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>基本设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>指示符：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>条码号：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>颜色设置：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>条色</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>空色</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>字体类型：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>字体大小：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>显示文字</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>条码类型：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>放大系数：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>胶片格式：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>减少量(%)：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>其它设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CMYK颜色模式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 数据模式：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GS1模式检查</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GS1体系</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>静区设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>左右空白区：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上下空白区：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>周边框设置：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>边框宽度：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关闭</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>导出数字胶片</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>另存为</translation>
    </message>
</context>
<context>
    <name>textDialog</name>
    <message>
        <source>文字内容</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>字体类型：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>颜色设置：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>选择字体颜色</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>字体大小设置：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文字内容：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>缩小文字以适应方框</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tmDialog</name>
    <message>
        <source>一维条码工业印刷数字胶片设计</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>基本设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>条码类型：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件类型：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>放大系数：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>字体类型：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>是否显示文字</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>字体大小设置：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>颜色设置：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>条色</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>空色</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>条码内容：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>其它设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CMYK颜色模式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设置静区</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>条宽减少量(%)：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>左右空白区：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上下空白区：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>边框设置：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>边框宽度：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 数据模式：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GS1模式检查</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GS1体系</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 关闭</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>导出条码</source>
        <translation type="unfinished"></translation>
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
        <translation>另存为</translation>
    </message>
</context>
<context>
    <name>twodDialog</name>
    <message>
        <source>二维码工业印刷数字胶片设计</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 基本设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>二维码类型：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件类型：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>放大系数：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>颜色设置：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>条色</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>空色</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>二维码内容：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>其它设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CMYK颜色模式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>圆点图案</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 数据模式：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GS1模式检查</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GS1体系</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>静区设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>左右空白区：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上下空白区：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>周边框设置：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>边框宽度：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关闭</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>导出二维码</source>
        <translation type="unfinished"></translation>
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
        <translation>另存为</translation>
    </message>
</context>
<context>
    <name>PrintJobStatus</name>
    <message>
        <source>打印作业 %1 (%2): %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打印作业 %1 已完成</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打印机 &quot;%1&quot; 没有打印标签:
%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FilmDialogBase</name>
    <message>
        <source>制版</source>
        <translation type="unfinished"></translation>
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
    <name>SourceConsentPrompt</name>
    <message>
        <source>数据</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>服务器已接受密码。在系统密钥环中记住 %1@%2 的密码吗?</source>
    </message>
</context>
<context>
    <name>InsertFieldButton</name>
    <message>
        <source>记录号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>份数序号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>页码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>日期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>时间</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>插入字段</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>在光标处插入数据字段、计数器或内置字段</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数据字段</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未设置数据源(菜单“数据”)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>连接数据库后列出字段</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法读取数据源: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>计数器</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>内置</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecordVerification</name>
    <message>
        <source>第 %1 条记录: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SymbolLimits</name>
    <message>
        <source>、</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GS1 零售 POS 规格</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GS1 通用分销规格</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GS1 零售与通用分销规格</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ISO 码制规范</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>零售 POS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>通用分销</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>零售与通用分销</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>按码制</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>模块只有 %1 个打印点（%2 dpi），至少应为 2 个点</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X 尺寸 %1 mm 小于%2的下限 %3 mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X 尺寸 %1 mm 大于%2的上限 %3 mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>条高 %1 mm 低于%2要求的 %3 mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>图形</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>空白区被标签边缘截断（左右各需 %1 / %2 个模块）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>空白区被其他项目遮挡：%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RetailContent</name>
    <message>
        <source>%1 的数制位只能是 0 或 1（现为 %2）</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SymbolSizeRow</name>
    <message>
        <source>条码的使用场合：决定检查所依据的尺寸标准</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BarcodeEditPanel</name>
    <message>
        <source>非 ASCII 字符按 UTF-8 字节编码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数据模式下没有字符集切换的码制（如 Code 128）：扫描器按 UTF-8 读取时，中文等内容才能读回</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WindowProgress</name>
    <message>
        <source>取消</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZintMessages</name>
    <message>
        <source>没有要编码的内容</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>内容的长度不符合此条码的要求</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GS1 内容有误：应用标识符（AI）或其数据不正确</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>有一个选项不适用于此条码，已改用其他设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>内容已自动加上 ECI 字符集标记</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>条码不完全符合其标准，有的扫描器可能读不出</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>内容太长，此条码容纳不下</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>内容中有此条码无法编码的字符或数据</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>校验位不正确</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>所选的选项不适用于此条码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>条码库内部出错，未能生成条码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法打开输出文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>内存不足，未能生成条码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>输出文件未能写完</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>内容需要 ECI 字符集标记，但不允许使用</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>条码将不符合其标准</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未能生成条码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>条码库给出了警告</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StockNames</name>
    <message>
        <source>地址标签</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>包裹标签</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>运单标签</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回邮地址标签</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>半页标签</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>整页标签</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>产品标签</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>货架标签</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>价格标签</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>圆形标签</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>热敏卷标</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>圆形卷标</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>珠宝标签</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
