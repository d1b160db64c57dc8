/*
 * Builds the text for -h and --help from translated blocks joined in a fixed order. The usage
 * lines come first, then each command with its options, then the options shared by the data merge
 * and by films, then --verify, then the general options, and last the exit statuses.
 */
#include "cli/commandline.h"

#include <QCoreApplication>

namespace CommandLine
{

// In parts, so that a change to one command leaves the translations of the
// others standing. Option names, operands and keywords are typed as shown
// in every language.
QString helpText()
{
    // Each translate call is its own entry under the CommandLine context. The blocks are joined
    // with nothing between them, so each block must end with its own newline. The --scale and
    // --bwr ranges and the symbology examples written here repeat those in the messages of
    // OptionChecks::scale, reduction and symbology, so changing one side means changing the other.
    return QCoreApplication::translate(
               "CommandLine",
               "Usage: marquetta [--lang zh|en] [--verbose] [FILE.xml...]\n"
               "       marquetta --export IN.xml OUT [--dpi N] [--stock STOCK [--fit|--crop]] "
               "[--first N]\n"
               "                 [--outlines] [--crop-marks] [--verify]\n"
               "                 [--data ROWS.csv] [--records A-B] [--copies N]\n"
               "       marquetta --list-stocks\n"
               "       marquetta --films IN.xml DIR [--format .eps] [--verify] [--data ROWS.csv]\n"
               "                 [--records A-B] [--film-name PATTERN]\n"
               "       marquetta --check IN.xml [--data ROWS.csv] [--records A-B] [--dpi N]\n"
               "       (with records: [--progress]; with a database: [--trust-source]\n"
               "        [--db-password-env NAME])\n"
               "       marquetta --print IN.xml [--printer NAME] [--copies N] [--wait SECONDS]\n"
               "                 [--stock STOCK] [--first N] [--data SOURCE] [--records A-B]\n"
               "                 [--zpl] [--dpi 203|300|600]\n"
               "       marquetta --list-printers\n"
               "       marquetta --film OUT --type N --value TEXT [--scale S] [--bwr P] "
               "[--verify]\n"
               "                        [--primary TEXT]\n"
               "\n") +
           QCoreApplication::translate(
               "CommandLine",
               "Without a command, opens the label designer with each design file given\n"
               "in a window of its own. The commands run without a window:\n"
               "\n") +
           QCoreApplication::translate(
               "CommandLine",
               "  --export IN.xml OUT   Writes the label of the design IN.xml to OUT, in the\n"
               "                        format its suffix names: .zpl the label language of\n"
               "                        thermal printers (ZPL II, one format per label, for\n"
               "                        --dpi 203, 300 or 600; 203 by default); .pdf a\n"
               "                        one-page PDF as the\n"
               "                        PDF export writes it, its page the label itself; .png,\n"
               "                        .bmp or .jpg a picture of the whole label; .xml the\n"
               "                        design file as saving it in the window writes it.\n"
               "    --dpi N             Resolution of a picture in dots per inch, one unit\n"
               "                        being a point (default 72: one pixel per unit).\n"
               "                        Pictures above 20000 pixels a side or 400 MB are\n"
               "                        refused. Given, also the printer's resolution for\n"
               "                        a PDF: every barcode's module is snapped to whole\n"
               "                        dots (a warning names those under 2 dots or\n"
               "                        changed in size by more than 10 %).\n"
               "    --stock STOCK       Prints on STOCK instead of the design's own stock: a\n"
               "                        name from --list-stocks or a roll label's size such\n"
               "                        as 70x37mm or 4x6in. The label takes its size. A\n"
               "                        PDF's pages are the stock's: one per label on a\n"
               "                        roll, the paper with the label in place on a sheet.\n"
               "    --fit, --crop       A design larger than the label of --stock is refused\n"
               "                        (exit status 1) unless --fit scales it down to the\n"
               "                        label, keeping its proportions, or --crop prints it\n"
               "                        as it is, cut off at the label's edges.\n"
               "    --first N           On a sheet, starts at position N (1 is the top left,\n"
               "                        counting along the rows), for partly used sheets.\n"
               "    --outlines          Draws each label's outline, for a test print on plain\n"
               "                        paper held against the stock.\n"
               "    --crop-marks        Draws marks beyond each label's corners for cutting.\n") +
           QCoreApplication::translate(
               "CommandLine",
               "  --list-stocks         Prints the label stocks to pick from: the built-in\n"
               "                        catalogue, then the user's own, one a line with\n"
               "                        name, kind (roll or sheet) and size, tab separated.\n"
               "  --films IN.xml DIR    Writes one film file per barcode item of IN.xml into\n"
               "                        DIR (created when missing), named after the barcode's\n"
               "                        content, and prints the path of each.\n"
               "    --format SUFFIX     Film format: .eps (default), .pdf, .svg, .emf, .bmp,\n"
               "                        .pcx, .gif, .tif, .png or .txt.\n") +
           QCoreApplication::translate(
               "CommandLine",
               "  --print IN.xml        Prints the label through the print system, one label per\n"
               "                        record when the design or --data names a source, and\n"
               "                        follows the job: the exit status is 0 only once the\n"
               "                        printer's queue reports the job completed. A job that\n"
               "                        is aborted or cancelled, a stopped or vanished printer\n"
               "                        or a job without progress gives 1 with the printer's\n"
               "                        state reasons (the job is then cancelled).\n"
               "    --printer NAME      The queue (default: the system's default printer).\n"
               "    --copies N          Copies of the label, or of each record's label.\n"
               "    --wait SECONDS      How long a job may make no progress (default 120).\n"
               "    --stock, --first    As for --export.\n"
               "    --zpl               Sends the labels as ZPL, as they are, to a thermal\n"
               "                        printer's queue; also done for queues whose driver\n"
               "                        names ZPL or Zebra and those listed in the setting\n"
               "                        printing/zplQueues.\n"
               "    --dpi N             The ZPL printer's resolution: 203, 300, 600 (default:\n"
               "                        the queue's in printing/zplDotsPerInch, else 203).\n") +
           QCoreApplication::translate(
               "CommandLine",
               "  --list-printers       Lists the print queues, one a line: name, state,\n"
               "                        \"default\", description and state reasons, tab\n"
               "                        separated.\n"
               "  --check IN.xml        Checks every record of the design's data against its\n"
               "                        contents: unknown field names, values a modifier cannot\n"
               "                        take, barcodes the merged content is invalid for. Lists\n"
               "                        the problems; exit status 1 when there are any. Also\n"
               "                        text that does not fit its box, rows with more columns\n"
               "                        than the header, and as warnings (not failing) barcodes\n"
               "                        outside their standard sizes and quiet zones, and with\n"
               "                        --dpi N modules under 2 printer dots. Without data the\n"
               "                        label's own contents are checked. Each problem is\n"
               "                        listed once with the records it affects.\n") +
           QCoreApplication::translate(
               "CommandLine",
               "  Data merge (--export, --films, --check), also when the design names a source:\n"
               "    --data SOURCE       Takes the records from SOURCE: a CSV file, a SQLite\n"
               "                        file with ?table=NAME or ?query=SELECT..., or\n"
               "                        postgresql://USER@HOST[:PORT]/DB?table=NAME (or\n"
               "                        ?query=...; '&' in a query written %26).\n"
               "    --progress          A line every 5 seconds on the error stream, also\n"
               "                        into files and pipes: labels done, labels per\n"
               "                        second and the time left.\n"
               "    --records A-B       Only records A to B (from 1; \"7\", \"5-\", \"-20\").\n"
               "    --copies N          Every record N times (--export); a run holds at most\n"
               "                        1000000 labels.\n"
               "    --film-name PATTERN Film file names, e.g. \"${sku}-${RECORD}\" (--films);\n"
               "                        by default the barcode's merged content.\n"
               "    --trust-source      Connects to the database server the design names\n"
               "                        although it is not on the trusted list (setting\n"
               "                        data/trustedSources).\n"
               "    --db-password-env NAME  Takes the server's password from the environment\n"
               "                        variable NAME; a design's own password_env is ignored.\n"
               "    --export writes the labels to a .pdf, one page per label or the stock's\n"
               "    sheets filled in order, or one picture per label named by a number\n"
               "    pattern such as out-%05d.png (label number from 1).\n"
               "    Bad records are listed and stop the command before anything is written.\n") +
           QCoreApplication::translate(
               "CommandLine",
               "  --film OUT            Writes one film file from settings; the format comes\n"
               "                        from the suffix of OUT as above.\n"
               "    --type N            A symbology number the barcode dialogs list (20 Code 128,\n"
               "                        58 QR Code, 13 EAN-13, ...).\n"
               "    --value TEXT        Content to encode.\n"
               "    --primary TEXT      Linear part of a composite symbol (types 130-139);\n"
               "                        the value is then its 2D part.\n"
               "    --scale S           Scale factor from 0.3 to 1 (60 % to 200 %); 0.5 (the\n"
               "                        default) is 100 %.\n"
               "    --bwr P             Bar-width reduction in percent, from 0 to under 100\n"
               "                        (default 0).\n") +
           QCoreApplication::translate(
               "CommandLine",
               "  Film options (--film, --films; for --films they replace each barcode's own):\n"
               "    --ink NAME          Bars in the spot ink NAME (e.g. \"PANTONE 485 C\"):\n"
               "                        a plate of its own in EPS and PDF films, no white\n"
               "                        background.\n"
               "    --ink-cmyk C,M,Y,K  The ink's look on screens and proofs, in percent\n"
               "                        (default 0,0,0,100).\n"
               "    --device-dpi N      Resolution of the imagesetter or platesetter: EPS\n"
               "                        and PDF films get whole device dots for the module,\n"
               "                        the reduction and every bar edge.\n"
               "    --margin-marks      The light-margin marks < > of EAN-13, EAN-8, UPC-A\n"
               "                        and UPC-E in the film's quiet zones.\n") +
           QCoreApplication::translate(
               "CommandLine",
               "  --verify              With --export, --films or --film: reads every barcode\n"
               "                        back (films from the written file) and prints one\n"
               "                        line per barcode: item number, symbology, expected\n"
               "                        text, read text, status (equal, different,\n"
               "                        unreadable, not-verifiable, not-carried,\n"
               "                        encoding-failed) and contrast grade (A to F), with\n"
               "                        tabs between them. Content the symbology cannot\n"
               "                        carry is reported and its film not written.\n") +
           QCoreApplication::translate(
               "CommandLine",
               "  --lang zh|en          Language of the window and of the messages for this\n"
               "                        run (default: the one chosen in the window's language\n"
               "                        menu, else English for English locales and Chinese\n"
               "                        otherwise; commands write English in the C or POSIX\n"
               "                        locale).\n"
               "  --verbose             Writes the diagnostic trace to the terminal (also\n"
               "                        QT_LOGGING_RULES=\"marquetta.diag.debug=true\").\n"
               "  -h, --help            Shows this text.\n") +
           QCoreApplication::translate(
               "CommandLine",
               "Exit status: 0 on success, 1 when the input cannot be read or the output\n"
               "cannot be written (an existing output file is then left as it was), 2 on\n"
               "an unknown option or a missing or bad argument, 3 when --verify found a\n"
               "barcode that does not read back equal (not-verifiable ones pass).\n");
}

} // namespace CommandLine
