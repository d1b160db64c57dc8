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
        <translation>Marquetta</translation>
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
    <name>CommandLine</name>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>选项“%1”需要一个值</translation>
    </message>
    <message numerus="yes">
        <source>&apos;%1&apos; needs %n argument(s)</source>
        <translation>
            <numerusform>“%1”需要 %n 个参数</numerusform>
        </translation>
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
    <message numerus="yes">
        <source>label checked, %n warning(s)</source>
        <translation>
            <numerusform>标签已检查，%n 个警告</numerusform>
        </translation>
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
    <message numerus="yes">
        <source>%n record(s) checked, no problems</source>
        <translation>
            <numerusform>已检查 %n 条记录，没有问题</numerusform>
        </translation>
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
        <translation>Marquetta</translation>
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
        <translation>Marquetta2022</translation>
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
        <source>打印网格和辅助线</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打印、预览和导出时带上网格、拉伸原点和选择框，用于校样</source>
        <translation type="unfinished"></translation>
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
        <translation>%1 列，表头有 %2 列</translation>
    </message>
    <message>
        <source>records %1, %2: %3</source>
        <translation>记录 %1，%2：%3</translation>
    </message>
    <message>
        <source>text does not fit its box: it needs %1 × %2 mm, the box is %3 × %4 mm</source>
        <translation>文本超出文本框：需要 %1 × %2 毫米，文本框为 %3 × %4 毫米</translation>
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
        <translation>PNG (*.png);;BMP (*.bmp);;JPEG (*.jpg *.jpeg);;所有文件 (*.*)</translation>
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
        <translation>EPS 文件 (*.eps);;SVG 文件 (*.svg);;EMF 文件 (*.emf);;BMP 文件 (*.bmp);;PCX 文件 (*.pcx);;GIF 文件 (*.gif);;TIF 文件 (*.tif);;TXT 文件 (*.txt)</translation>
    </message>
    <message>
        <source>正在导出胶片...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已写入 %1 个胶片文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EPS (*.eps);;PDF (*.pdf);;SVG (*.svg);;EMF (*.emf);;BMP (*.bmp);;PCX (*.pcx);;GIF (*.gif);;TIF (*.tif);;TXT (*.txt)</source>
        <translation>EPS 文件 (*.eps);;PDF 文件 (*.pdf);;SVG 文件 (*.svg);;EMF 文件 (*.emf);;BMP 文件 (*.bmp);;PCX 文件 (*.pcx);;GIF 文件 (*.gif);;TIF 文件 (*.tif);;TXT 文件 (*.txt)</translation>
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
        <translation>Marquetta</translation>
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
        <translation>CMYK</translation>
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
    <message>
        <source>Marquetta</source>
        <translation>Marquetta</translation>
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
<context>
    <name>ZplPrintersDialog</name>
    <message>
        <source>%1 dpi</source>
        <translation>%1 dpi</translation>
    </message>
</context>
</TS>
