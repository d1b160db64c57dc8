#include "cli/commandline.h"

#include "cli/arguments.h"
#include "cli/checkcommand.h"
#include "cli/filmcommand.h"
#include "cli/optionchecks.h"
#include "cli/printcommand.h"
#include "cli/stockfit.h"

#include "app/labelprinter.h"
#include "app/mergecommand.h"
#include "barcode/barcodesettings.h"
#include "barcode/zintrenderer.h"
#include "base/atomicwrite.h"
#include "base/filenames.h"
#include "canvas/designloader.h"
#include "canvas/drawscene.h"
#include "canvas/scenestock.h"
#include "cli/designbarcodes.h"
#include "cli/filmoutputoptions.h"
#include "cli/verifyreport.h"
#include "document/labeldocument.h"
#include "items/barcodeitem.h"
#include "items/labelcheck.h"
#include "items/mergecheck.h"
#include "output/labelfiles.h"
#include "output/labeljob.h"
#include "output/labelrenderer.h"
#include "output/stocklayout.h"
#include "output/zplfile.h"
#include "output/zplwriter.h"
#include "stock/stockcatalogue.h"
#include "verify/barcodeverifier.h"
#include "verify/filmverifier.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsItem>
#include <QSet>
#include <QTextStream>

namespace CommandLine
{
namespace
{

const QStringList filmFormats = {"eps", "pdf", "svg", "emf", "bmp",
                                 "pcx", "gif", "tif", "png", "txt"};
const QStringList exportFormats = {"pdf", "png", "bmp", "jpg", "jpeg", "xml", "zpl"};

struct Command {
    enum Kind {
        Window,
        Help,
        Export,
        Films,
        Film,
        ListStocks,
        Check,
        Print,
        ListPrinters
    } kind = Window;
    QStringList files;
    QString input;
    QString output;
    QString format = QStringLiteral(".eps");
    int dpi = LabelFiles::defaultPictureResolution; // pictures of --export
    bool verify = false;             // --verify: read every barcode back and report it
    std::optional<LabelStock> stock; // --stock: replaces the design's stock
    StockFit::Mode stockFit = StockFit::Mode::Refuse; // --fit, --crop: onto a smaller stock
    int firstPosition = 1;                            // --first: the first free place on a sheet
    bool dpiGiven = false;  // --dpi: the output's dots are known, barcodes snap to them
    bool outlines = false;  // --outlines: each label's outline (a test print)
    bool cropMarks = false; // --crop-marks: marks at each label's corners
    MergeCommand::Options merge;
    FilmOutputOptions film;           // --ink, --ink-cmyk, --device-dpi, --margin-marks
    FilmCommand::Request filmRequest; // --film
    PrintCommand::Options print;      // --print: queue, copies, wait
};

// How a command that reads records reaches a database server, and whether
// it reports its progress; taken by every command that takes merge options.
const QStringList sourceOptions = {"--trust-source", "--db-password-env", "--progress"};

// The data-merge options a command takes: --data, --records, --copies and
// --film-name, as far as `accepted` lists them, and the source options. False
// when `option` is not one of them or its value is missing.
bool parseMergeOption(ArgumentList &args, const QString &option, const QStringList &accepted,
                      Command *command, QString *error)
{
    if (!accepted.contains(option) && !sourceOptions.contains(option))
        return false;
    MergeCommand::Options &merge = command->merge;
    if (option == QLatin1String("--trust-source")) {
        merge.trustSource = true;
        return true;
    }
    if (option == QLatin1String("--progress")) {
        merge.progress = true;
        return true;
    }
    QString value;
    if (!args.takeValue(option, &value, error))
        return false;
    if (option == QLatin1String("--db-password-env")) {
        merge.passwordVariable = value;
        return true;
    }
    merge.given = true;
    if (option == QLatin1String("--data")) {
        merge.dataPath = value;
    } else if (option == QLatin1String("--records")) {
        merge.records = value;
    } else if (option == QLatin1String("--film-name")) {
        merge.namePattern = value;
    } else {
        bool ok = false;
        merge.copies = value.toInt(&ok);
        if (!ok)
            merge.copies = 0;
    }
    return merge.validate(error);
}

bool parseFilm(ArgumentList &args, Command *command, QString *error)
{
    if (!FilmCommand::parse(args, &command->filmRequest, error))
        return false;
    command->output = command->filmRequest.output;
    command->verify = command->filmRequest.verify;
    command->film = command->filmRequest.film;
    return true;
}

QString normalisedFilmFormat(const QString &format)
{
    QString suffix = format.toLower();
    if (suffix.startsWith(QLatin1Char('.')))
        suffix.remove(0, 1);
    return filmFormats.contains(suffix) ? QLatin1Char('.') + suffix : QString();
}

bool parseFilms(ArgumentList &args, Command *command, QString *error)
{
    QStringList operands;
    if (!takeOperands(args, QStringLiteral("--films"), 2, &operands, error))
        return false;
    command->input = operands.at(0);
    command->output = operands.at(1);
    static const QStringList mergeOptions = {"--data", "--records", "--film-name"};
    while (!args.atEnd()) {
        const QString option = args.take();
        if (option == QLatin1String("--verify")) {
            command->verify = true;
            continue;
        }
        if (mergeOptions.contains(option) || sourceOptions.contains(option)) {
            if (!parseMergeOption(args, option, mergeOptions, command, error))
                return false;
            continue;
        }
        if (FilmOutputOptions::takes(option)) {
            if (!command->film.take(args, option, error))
                return false;
            continue;
        }
        if (option != QLatin1String("--format")) {
            *error = unexpected(option);
            return false;
        }
        QString value;
        if (!args.takeValue(option, &value, error))
            return false;
        command->format = normalisedFilmFormat(value);
        if (command->format.isEmpty()) {
            *error = QCoreApplication::translate("CommandLine",
                                                 "unknown film format '%1' (use one of %2)")
                         .arg(value, filmFormats.join(QStringLiteral(", ")));
            return false;
        }
    }
    return true;
}

bool parseStock(const QString &value, Command *command, QString *error)
{
    command->stock = StockCatalogue::find(StockCatalogue::allStocks(), value);
    if (!command->stock)
        command->stock = LabelStock::fromSizeText(value);
    if (!command->stock)
        *error = QCoreApplication::translate(
                     "CommandLine", "option '--stock' needs a stock name from --list-stocks or a "
                                    "label size such as 70x37mm or 4x6in, not '%1'")
                     .arg(value);
    return command->stock.has_value();
}

bool parseFirstPosition(const QString &value, Command *command, QString *error)
{
    bool ok = false;
    command->firstPosition = value.toInt(&ok);
    if (!ok || command->firstPosition < 1 ||
        command->firstPosition > LabelStock::maxLabelsPerPage) {
        *error = QCoreApplication::translate(
                     "CommandLine", "option '--first' needs a sheet position from 1, not '%1'")
                     .arg(value);
        return false;
    }
    return true;
}

bool parseExportValue(const QString &option, const QString &value, Command *command, QString *error)
{
    if (option == QLatin1String("--stock"))
        return parseStock(value, command, error);
    if (option == QLatin1String("--first"))
        return parseFirstPosition(value, command, error);
    bool ok = false;
    command->dpi = value.toInt(&ok);
    command->dpiGiven = true;
    if (!ok || command->dpi < 1 || command->dpi > 9600) {
        *error = QCoreApplication::translate(
                     "CommandLine", "option '--dpi' needs a whole number from 1 to 9600, not '%1'")
                     .arg(value);
        return false;
    }
    return true;
}

// --fit and --crop: what to do with a design larger than the label of
// --stock. False when `option` is neither.
bool takeStockFit(const QString &option, Command *command)
{
    if (option == QLatin1String("--fit"))
        command->stockFit = StockFit::Mode::Fit;
    else if (option == QLatin1String("--crop"))
        command->stockFit = StockFit::Mode::Crop;
    else
        return false;
    return true;
}

// Once all options are read: --fit and --crop are for --stock, one of them.
bool checkStockFit(const QStringList &arguments, const Command &command, QString *error)
{
    const bool fit = arguments.contains(QStringLiteral("--fit"));
    const bool crop = arguments.contains(QStringLiteral("--crop"));
    if (fit && crop)
        *error =
            QCoreApplication::translate("CommandLine", "give either --fit or --crop, not both");
    else if ((fit || crop) && !command.stock)
        *error = QCoreApplication::translate(
                     "CommandLine", "option '%1' is for a design put on another stock with --stock")
                     .arg(fit ? QStringLiteral("--fit") : QStringLiteral("--crop"));
    else
        return true;
    return false;
}

bool parseListStocks(ArgumentList &args, Command *, QString *error)
{
    if (args.atEnd())
        return true;
    *error =
        QCoreApplication::translate("CommandLine", "unexpected argument '%1'").arg(args.peek());
    return false;
}

bool parseExport(ArgumentList &args, Command *command, QString *error)
{
    QStringList operands;
    if (!takeOperands(args, QStringLiteral("--export"), 2, &operands, error))
        return false;
    command->input = operands.at(0);
    command->output = operands.at(1);
    static const QStringList mergeOptions = {"--data", "--records", "--copies"};
    while (!args.atEnd()) {
        const QString option = args.take();
        if (option == QLatin1String("--verify")) {
            command->verify = true;
            continue;
        }
        if (option == QLatin1String("--outlines") || option == QLatin1String("--crop-marks")) {
            (option == QLatin1String("--outlines") ? command->outlines : command->cropMarks) = true;
            continue;
        }
        if (takeStockFit(option, command))
            continue;
        if (mergeOptions.contains(option) || sourceOptions.contains(option)) {
            if (!parseMergeOption(args, option, mergeOptions, command, error))
                return false;
            continue;
        }
        static const QStringList valued = {QStringLiteral("--dpi"), QStringLiteral("--stock"),
                                           QStringLiteral("--first")};
        if (!valued.contains(option)) {
            *error = unexpected(option);
            return false;
        }
        QString value;
        if (!args.takeValue(option, &value, error) ||
            !parseExportValue(option, value, command, error))
            return false;
    }
    if (command->merge.given && QFileInfo(command->output).suffix().toLower() == "xml") {
        *error = QCoreApplication::translate(
            "CommandLine", "a design file is written without records; '--data' needs a "
                           ".pdf or picture output");
        return false;
    }
    const QString suffix = QFileInfo(command->output).suffix().toLower();
    if (!exportFormats.contains(suffix)) {
        *error = QCoreApplication::translate(
                     "CommandLine", "cannot tell the output format of '%1' (use .pdf, .png, .bmp, "
                                    ".jpg, .zpl or .xml)")
                     .arg(command->output);
        return false;
    }
    if (suffix == QLatin1String("zpl")) {
        if (!command->dpiGiven)
            command->dpi = Zpl::defaultDotsPerInch;
        if (!Zpl::isPrinterResolution(command->dpi)) {
            *error =
                QCoreApplication::translate(
                    "CommandLine", "a .zpl file is for a printer of 203, 300 or 600 dpi, not %1")
                    .arg(command->dpi);
            return false;
        }
    }
    return true;
}

bool parsePrintValue(const QString &option, const QString &value, Command *command, QString *error)
{
    if (option == QLatin1String("--printer")) {
        command->print.printer = value;
        return true;
    }
    bool ok = false;
    const int number = value.toInt(&ok);
    if (option == QLatin1String("--dpi")) {
        command->print.zplDotsPerInch = number;
        if (ok && Zpl::isPrinterResolution(number))
            return true;
        *error = QCoreApplication::translate(
                     "CommandLine", "option '--dpi' of --print is a ZPL printer's resolution: 203, "
                                    "300 or 600, not '%1'")
                     .arg(value);
        return false;
    }
    if (option == QLatin1String("--wait")) {
        command->print.waitSeconds = number;
        if (ok && number >= 1 && number <= 86400)
            return true;
        *error = QCoreApplication::translate(
                     "CommandLine", "option '--wait' needs seconds from 1 to 86400, not '%1'")
                     .arg(value);
        return false;
    }
    // --copies: labels of a design without data, copies of each record with data.
    command->print.copies = command->merge.copies = ok ? number : 0;
    return command->merge.validate(error);
}

bool parsePrint(ArgumentList &args, Command *command, QString *error)
{
    QStringList operands;
    if (!takeOperands(args, QStringLiteral("--print"), 1, &operands, error))
        return false;
    command->input = operands.at(0);
    static const QStringList mergeOptions = {"--data", "--records"};
    static const QStringList printOptions = {"--printer", "--wait", "--copies", "--dpi"};
    static const QStringList stockOptions = {"--stock", "--first"};
    while (!args.atEnd()) {
        const QString option = args.take();
        if (option == QLatin1String("--zpl")) {
            command->print.zpl = true;
            continue;
        }
        if (takeStockFit(option, command))
            continue;
        if (mergeOptions.contains(option) || sourceOptions.contains(option)) {
            if (!parseMergeOption(args, option, mergeOptions, command, error))
                return false;
            continue;
        }
        if (!printOptions.contains(option) && !stockOptions.contains(option)) {
            *error = unexpected(option);
            return false;
        }
        QString value;
        if (!args.takeValue(option, &value, error))
            return false;
        if (!(stockOptions.contains(option) ? parseExportValue(option, value, command, error)
                                            : parsePrintValue(option, value, command, error)))
            return false;
    }
    return true;
}

bool parseCheck(ArgumentList &args, Command *command, QString *error)
{
    QStringList operands;
    if (!takeOperands(args, QStringLiteral("--check"), 1, &operands, error))
        return false;
    command->input = operands.at(0);
    static const QStringList mergeOptions = {"--data", "--records"};
    while (!args.atEnd()) {
        const QString option = args.take();
        if (option == QLatin1String("--dpi")) {
            // The resolution the barcodes' printer dots are checked at.
            if (args.atEnd()) {
                *error = QCoreApplication::translate("CommandLine", "option '--dpi' needs a value");
                return false;
            }
            if (!parseExportValue(option, args.take(), command, error))
                return false;
            continue;
        }
        if (!mergeOptions.contains(option) && !sourceOptions.contains(option)) {
            *error = unexpected(option);
            return false;
        }
        if (!parseMergeOption(args, option, mergeOptions, command, error))
            return false;
    }
    return true;
}

// The commands that run without a window: the first argument names one, the
// rest are its operands and options.
struct CommandSpec {
    const char *name;
    Command::Kind kind;
    Startup startup;
    bool (*parse)(ArgumentList &args, Command *command, QString *error);
};

const CommandSpec commandSpecs[] = {
    {"--export", Command::Export, Startup::Widgets, parseExport},
    {"--films", Command::Films, Startup::Core, parseFilms},
    {"--film", Command::Film, Startup::Core, parseFilm},
    {"--list-stocks", Command::ListStocks, Startup::Core, parseListStocks},
    {"--check", Command::Check, Startup::Widgets, parseCheck},
    {"--print", Command::Print, Startup::Widgets, parsePrint},
    {"--list-printers", Command::ListPrinters, Startup::Core, parseListStocks},
};

const CommandSpec *commandSpec(Command::Kind kind)
{
    for (const CommandSpec &spec : commandSpecs) {
        if (spec.kind == kind)
            return &spec;
    }
    return nullptr;
}

bool parseFiles(ArgumentList &args, Command *command, QString *error)
{
    while (!args.atEnd()) {
        const QString argument = args.take();
        if (argument == QLatin1String("--")) {
            while (!args.atEnd())
                command->files << args.take();
        } else if (isOption(argument)) {
            *error =
                QCoreApplication::translate("CommandLine", "unknown option '%1'").arg(argument);
            return false;
        } else {
            command->files << argument;
        }
    }
    return true;
}

bool parse(const QStringList &arguments, Command *command, QString *error)
{
    ArgumentList args(arguments);
    if (args.atEnd())
        return true;
    const QString first = args.peek();
    if (first == QLatin1String("--help") || first == QLatin1String("-h")) {
        command->kind = Command::Help;
        return true;
    }
    for (const CommandSpec &spec : commandSpecs) {
        if (first == QLatin1String(spec.name)) {
            args.take();
            command->kind = spec.kind;
            return spec.parse(args, command, error) && command->film.validate(error) &&
                   checkStockFit(arguments, *command, error);
        }
    }
    return parseFiles(args, command, error);
}

// Reads the design at `path` with `loader` (a DesignLoader or a
// DesignBarcodes), reporting what goes wrong.
template <typename Loader> bool loadDesign(Loader &loader, const QString &path, QTextStream &err)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        err << "marquetta: "
            << QCoreApplication::translate("CommandLine", "Cannot read file %1:\n%2.")
                   .arg(path, file.errorString())
            << '\n';
        return false;
    }
    if (!loader.read(&file)) {
        err << "marquetta: "
            << QCoreApplication::translate("CommandLine",
                                           "%1 cannot be read as a design: %2 (line %3)")
                   .arg(path, loader.errorString())
                   .arg(loader.errorLine())
            << '\n';
        return false;
    }
    if (!loader.foundCanvas()) {
        err << "marquetta: "
            << QCoreApplication::translate(
                   "CommandLine", "%1 is not a design file (its root element is not \"canvas\")")
                   .arg(path)
            << '\n';
        return false;
    }
    return true;
}

// Reads the design at `path` into `label`, reporting what goes wrong.
bool loadLabel(LabelDocument &label, const QString &path, QTextStream &err)
{
    DesignLoader loader(label.scene());
    return loadDesign(loader, path, err);
}

// Verifies every barcode of the label as it prints, at `dpi`; false when
// any fails.
bool verifyLabel(DrawScene &scene, int dpi, QTextStream &out, QTextStream &err)
{
    bool allPassed = true;
    int number = 0;
    for (QGraphicsItem *item : scene.items(Qt::DescendingOrder)) {
        auto *barcode = dynamic_cast<BarcodeItem *>(item);
        if (!barcode)
            continue;
        const auto result = Verification::verifyBarcode(
            barcode->mergedSettings(), barcode->barcodeKind(), BarcodeOutput::Paint, nullptr, dpi);
        allPassed = VerifyReport::report(out, err, ++number, result) && allPassed;
    }
    return allPassed;
}

// The page options of --export: the marks asked for, the label's shape,
// and the dots of --dpi for the barcodes to snap to.
PageOptions exportPageOptions(DrawScene &scene, const Command &command,
                              std::vector<DotGrid::Snap> *snaps)
{
    PageOptions page;
    page.outlines = command.outlines;
    page.cropMarks = command.cropMarks;
    if (const std::optional<LabelStock> stock = SceneStock::stock(&scene)) {
        page.shape = stock->shape;
        page.cornerRadius = stock->cornerRadius;
    }
    if (command.dpiGiven)
        page.dots = DotAlignment{qreal(command.dpi), snaps};
    return page;
}

// The label on its stock's pages, from the given sheet position on.
bool writeStockPdf(DrawScene &scene, const Command &command, const PageOptions &page,
                   QString *reason)
{
    const std::optional<LabelStock> stock = SceneStock::stock(&scene);
    if (!stock)
        return LabelPrinter::exportPdf(&scene, command.output, reason, LabelRenderer::Options(),
                                       page);
    const StockLayout layout(*stock, command.firstPosition - 1);
    const LabelRenderer renderer(&scene);
    LabelJob job;
    job.renderer = &renderer;
    job.layout = &layout;
    job.page = page;
    return LabelFiles::writePdf(job, command.output, reason);
}

// Barcodes whose snapped module is under two dots, or whose size snapping
// changed by more than a tenth, are named on the error stream.
void warnAboutSnaps(const std::vector<DotGrid::Snap> &snaps, int dpi, QTextStream &err)
{
    QSet<QString> told;
    for (const DotGrid::Snap &snap : snaps) {
        QString warning;
        if (snap.tooFine())
            warning = QCoreApplication::translate(
                          "CommandLine", "the module of barcode '%1' is %2 dot at %3 dpi (2 or "
                                         "more read reliably)")
                          .arg(snap.content)
                          .arg(snap.snappedDots)
                          .arg(dpi);
        else if (snap.resized())
            warning = QCoreApplication::translate(
                          "CommandLine", "snapping barcode '%1' to %2 dpi dots changes its size by "
                                         "%3 %")
                          .arg(snap.content)
                          .arg(dpi)
                          .arg(100 * qAbs(snap.snappedDots - snap.moduleDots) / snap.moduleDots, 0,
                               'f', 1);
        if (!warning.isEmpty() && !told.contains(warning)) {
            told.insert(warning);
            err << "marquetta: "
                << QCoreApplication::translate("CommandLine", "warning: %1").arg(warning) << '\n';
        }
    }
}

// --stock on the loaded label; a design larger than the stock's label
// needs --fit or --crop, else it is reported and nothing is made.
bool putOnStock(DrawScene &scene, const Command &command, QTextStream &err)
{
    if (!command.stock)
        return true;
    QString problem;
    if (StockFit::apply(&scene, *command.stock, command.stockFit, &problem))
        return true;
    err << "marquetta: " << QCoreApplication::translate("CommandLine", "warning: %1").arg(problem)
        << '\n';
    return false;
}

// Whether --first names a place on the label's sheet; reported when not.
bool firstPositionOnSheet(DrawScene &scene, int firstPosition, QTextStream &err)
{
    if (firstPosition <= 1 ||
        firstPosition <= SceneStock::stock(&scene).value_or(LabelStock()).labelsPerPage())
        return true;
    err << "marquetta: "
        << QCoreApplication::translate("CommandLine", "position %1 is not on the label's sheet")
               .arg(firstPosition)
        << '\n';
    return false;
}

int runPrint(const Command &command, QTextStream &out, QTextStream &err)
{
    LabelDocument label;
    if (!loadLabel(label, command.input, err))
        return Failure;
    if (!putOnStock(*label.scene(), command, err))
        return Failure;
    if (!firstPositionOnSheet(*label.scene(), command.firstPosition, err))
        return UsageError;
    PrintCommand::Options options = command.print;
    options.merge = command.merge;
    options.firstPosition = command.firstPosition;
    return PrintCommand::print(label.scene(), command.input, options, out, err);
}

// Lists what the label check found; true when nothing. Nothing is written
// when it is not.
bool barcodesAreGood(const QStringList &problems, QTextStream &err)
{
    for (const QString &problem : problems)
        err << problem << '\n';
    if (problems.isEmpty())
        return true;
    err << "marquetta: " << QCoreApplication::translate("CommandLine", "nothing was written")
        << '\n';
    return false;
}

int runListStocks(QTextStream &out)
{
    for (const LabelStock &stock : StockCatalogue::allStocks()) {
        out << stock.name << '\t' << (stock.kind == LabelStock::Sheet ? "sheet" : "roll") << '\t'
            << stock.description() << '\n';
    }
    return Success;
}

int runExport(const Command &command, QTextStream &out, QTextStream &err)
{
    LabelDocument label;
    if (!loadLabel(label, command.input, err))
        return Failure;
    if (!putOnStock(*label.scene(), command, err))
        return Failure;
    if (!firstPositionOnSheet(*label.scene(), command.firstPosition, err))
        return UsageError;
    const QString suffix = QFileInfo(command.output).suffix().toLower();
    if (suffix != QLatin1String("xml") && MergeCommand::wanted(label.scene(), command.merge)) {
        MergeCommand::Options merge = command.merge;
        merge.dotsPerInch = command.dpi;
        merge.firstSlot = command.firstPosition - 1;
        merge.page = exportPageOptions(*label.scene(), command, nullptr);
        return MergeCommand::exportRecords(label.scene(), command.input, command.output, merge,
                                           err);
    }
    if (suffix != QLatin1String("xml") &&
        !barcodesAreGood(LabelCheck::problems(label.scene()), err))
        return Failure;
    // Pictures and ZPL have their resolution; a PDF's is known with --dpi.
    if (suffix != QLatin1String("xml"))
        CheckCommand::warnBeforeWriting(
            label.scene(), suffix != QLatin1String("pdf") || command.dpiGiven ? command.dpi : 0,
            err);
    QString reason;
    bool written = false;
    std::vector<DotGrid::Snap> snaps;
    const PageOptions page = exportPageOptions(*label.scene(), command, &snaps);
    if (suffix == QLatin1String("xml")) {
        written = DesignWriter::save(label.scene(), command.output, &reason);
    } else if (suffix == QLatin1String("zpl")) {
        written = Zpl::writeFile(label.scene(), LabelRenderer(label.scene()).outputContext(),
                                 command.dpi, command.output, &reason);
    } else if (suffix == QLatin1String("pdf")) {
        written = writeStockPdf(*label.scene(), command, page, &reason);
    } else {
        const LabelRenderer renderer(label.scene());
        written =
            LabelFiles::writePicture(renderer, command.dpi, command.output, &reason, page.dots);
    }
    warnAboutSnaps(snaps, command.dpi, err);
    if (!written) {
        reportWriteFailure(command.output, reason, err);
        return Failure;
    }
    // Read at --dpi when given (the printer's dots), else as PDFs are read.
    const int verifyDpi = command.dpiGiven ? command.dpi : Verification::kDefaultOutputDpi;
    if (command.verify && !verifyLabel(*label.scene(), verifyDpi, out, err))
        return VerifyReport::NotEqualExitCode;
    return Success;
}

// Films need the barcodes alone, not a label scene.
int runFilms(const Command &command, QTextStream &out, QTextStream &err)
{
    if (MergeCommand::filmsNeedScene(command.input, command.merge)) {
        // Films per record: the contents are merged in a label scene.
        LabelDocument label;
        if (!loadLabel(label, command.input, err))
            return Failure;
        for (QGraphicsItem *item : label.scene()->items()) {
            if (auto *barcode = dynamic_cast<BarcodeItem *>(item))
                command.film.applyTo(*barcode);
        }
        return MergeCommand::writeFilms(label.scene(), command.input, command.output,
                                        command.format, command.merge, out, err);
    }
    DesignBarcodes design;
    if (!loadDesign(design, command.input, err))
        return Failure;
    const QDir directory(command.output);
    if (!QDir().mkpath(command.output) || !QFileInfo(command.output).isDir()) {
        const QString why = FileNames::folderCreationProblem(command.output);
        err << "marquetta: "
            << (why.isEmpty()
                    ? QCoreApplication::translate("CommandLine", "cannot create the folder %1")
                          .arg(command.output)
                    : QCoreApplication::translate("CommandLine", "cannot create the folder %1: %2")
                          .arg(command.output, why))
            << '\n';
        return Failure;
    }
    QStringList problems;
    for (BarcodeItem *barcode : design.topmostFirst()) {
        const QString error = barcode->encodeError();
        if (!error.isEmpty())
            problems << QStringLiteral("%1: %2").arg(MergeCheck::describeItem(barcode), error);
    }
    if (!barcodesAreGood(problems, err))
        return Failure;
    FileNames::UniqueNames used;
    int written = 0;
    int failed = 0;
    int number = 0;
    bool allVerified = true;
    for (BarcodeItem *barcode : design.topmostFirst()) {
        ++number;
        // Content the symbology cannot carry is reported before any film is written.
        const auto precheck = Verification::precheck(*barcode);
        if (command.verify && precheck.status == Verification::Status::ContentNotCarried) {
            allVerified = VerifyReport::report(out, err, number, precheck) && allVerified;
            continue;
        }
        command.film.applyTo(*barcode);
        const QString path = directory.filePath(used.take(barcode->value, command.format));
        QString reason;
        QString filmError;
        const auto write = [barcode, &filmError](const QString &temporary) {
            return barcode->writeFilmFile(temporary, &filmError);
        };
        if (AtomicWrite::writeThrough(path, write, &reason)) {
            out << path << '\n';
            ++written;
            if (command.verify) {
                const auto result =
                    Verification::verifyFilmFile(path, *barcode, barcode->barcodeKind());
                allVerified = VerifyReport::report(out, err, number, result) && allVerified;
            }
        } else {
            // The library's reason (a film too large, ...) says more than
            // that the file was not written.
            reportWriteFailure(path, filmError.isEmpty() ? reason : filmError, err);
            ++failed;
        }
    }
    if (number == 0)
        err << "marquetta: "
            << QCoreApplication::translate("CommandLine", "%1 holds no barcode items")
                   .arg(command.input)
            << '\n';
    if (failed != 0)
        return Failure;
    return allVerified ? Success : VerifyReport::NotEqualExitCode;
}

int runCheck(const Command &command, QTextStream &out, QTextStream &err)
{
    LabelDocument label;
    if (!loadLabel(label, command.input, err))
        return Failure;
    // The output's dots are known only when --dpi names them.
    const int dotsPerInch = command.dpiGiven ? command.dpi : 0;
    // Contents with fields need records; the merge check says where from.
    if (MergeCommand::wanted(label.scene(), command.merge) ||
        !MergeCheck::unknownNames(label.scene(), MergeSession()).isEmpty()) {
        MergeCommand::Options merge = command.merge;
        merge.dotsPerInch = dotsPerInch;
        return MergeCommand::check(label.scene(), command.input, merge, out, err);
    }
    // Without fields the label's own barcodes, texts, sizes and quiet zones.
    return CheckCommand::checkLabel(label.scene(), dotsPerInch, out) == 0 ? Success : Failure;
}

} // namespace

Startup startupFor(const QStringList &arguments)
{
    Command command;
    QString error;
    if (!parse(arguments, &command, &error))
        return Startup::Core; // the usage message needs nothing else
    if (command.kind == Command::Window)
        return Startup::Window;
    if (command.kind == Command::Films &&
        MergeCommand::filmsNeedScene(command.input, command.merge))
        return Startup::Widgets;
    const CommandSpec *spec = commandSpec(command.kind);
    // Verifying paints the symbols it reads back, and SVG films with their text.
    if (spec && command.verify && spec->startup == Startup::Core)
        return Startup::Gui;
    return spec ? spec->startup : Startup::Core;
}

namespace
{

// The design files among `files` that can be read; each other one is
// reported, whatever keeps it from being read.
QStringList readableDesigns(const QStringList &files, QTextStream &err)
{
    QStringList readable;
    for (const QString &path : files) {
        LabelDocument label;
        if (loadLabel(label, path, err))
            readable << path;
    }
    return readable;
}

} // namespace

int run(const QStringList &arguments, const QString &language, QStringList *filesToOpen,
        QTextStream &out, QTextStream &err)
{
    const Language::Scope speaking(Language::chosenForCommands(language));
    Command command;
    QString error;
    if (!parse(arguments, &command, &error)) {
        err << "marquetta: " << error << '\n'
            << QCoreApplication::translate("CommandLine", "Try 'marquetta --help'.") << '\n';
        return UsageError;
    }
    switch (command.kind) {
    case Command::Window:
        if (filesToOpen)
            *filesToOpen = readableDesigns(command.files, err);
        return -1;
    case Command::Help:
        out << helpText();
        return Success;
    case Command::Export:
        return runExport(command, out, err);
    case Command::Films:
        return runFilms(command, out, err);
    case Command::Film:
        return FilmCommand::run(command.filmRequest, out, err);
    case Command::ListStocks:
        return runListStocks(out);
    case Command::Check:
        return runCheck(command, out, err);
    case Command::Print:
        return runPrint(command, out, err);
    case Command::ListPrinters:
        return PrintCommand::listPrinters(out, err);
    }
    return UsageError;
}

int run(const QStringList &arguments, QStringList *filesToOpen, QTextStream &out, QTextStream &err)
{
    QStringList rest = arguments;
    QString language;
    QString error;
    if (!takeLanguage(&rest, &language, &error)) {
        // Read again for the message in the language now installed.
        const Language::Scope speaking(Language::chosenForCommands(QString()));
        rest = arguments;
        takeLanguage(&rest, &language, &error);
        err << "marquetta: " << error << '\n'
            << QCoreApplication::translate("CommandLine", "Try 'marquetta --help'.") << '\n';
        return UsageError;
    }
    return run(rest, language, filesToOpen, out, err);
}

int run(const QStringList &arguments, const QString &language, QStringList *filesToOpen)
{
    QTextStream out(stdout);
    QTextStream err(stderr);
    return run(arguments, language, filesToOpen, out, err);
}

} // namespace CommandLine
