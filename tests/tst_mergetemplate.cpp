/*
 * Tests the label merge templates: parse turns text holding ${name:modifier} fields into a
 * template, and resolve fills it from one MergeRecord, adding a note to an optional list for each
 * problem it meets. partsRecord builds one shared record with columns, built-in values and a
 * counter, so each fieldSyntax row gives only its text, its expected output and a fragment of the
 * expected problem. Other slots check the name lists used before printing, the GS1 check digit,
 * how counters step across records and copies and saturate at the ends of qint64, and that cached
 * hands back one parsed template per text.
 */
#include "support/testmain.h"

#include "data/mergetemplate.h"

#include <limits>

namespace
{

// One record of a parts list, the third of a run, second copy of three.
MergeRecord partsRecord()
{
    MergeRecord record;
    // Names are matched as typed, the Chinese one included; the column named RECORD shares its
    // name with a built-in and must take precedence over it.
    record.fields.reset(new MergeFields({"sku", "名称", "qty", "note", "gtin", "RECORD"}));
    // Values pair with the fields by position: note is empty so defaults and the n modifier can be
    // tested, and gtin is a twelve-digit body for the mod10 modifier.
    record.values = QStringList{"ab-12", "螺丝", "7", "", "400638133393", "from the file"};
    record.recordIndex = 2;
    // copyIndex is zero-based while ${COPY} prints it one-based, so this record gives 2.
    record.copyIndex = 1;
    record.copies = 3;
    record.page = 8;
    // A fixed moment keeps the DATE and TIME rows independent of the clock.
    record.time = QDateTime(QDate(2026, 3, 9), QTime(14, 5, 30));
    // The expected L-0100/A is start 90 plus recordIndex 2 times step 5, which is 100, padded to
    // four digits between prefix and suffix.
    MergeCounter lot;
    lot.name = QStringLiteral("lot");
    lot.start = 90;
    lot.step = 5;
    lot.digits = 4;
    lot.prefix = QStringLiteral("L-");
    lot.suffix = QStringLiteral("/A");
    record.counters << lot;
    return record;
}

} // namespace

class TestMergeTemplate : public QObject
{
    Q_OBJECT

private slots:
    void fieldSyntax_data();
    void fieldSyntax();
    void unknownNamesForTheCheck();
    void checkDigitAgainstKnownNumbers();
    void countersAcrossCopies_data();
    void countersAcrossCopies();
    void parsedOnceForManyRecords();
};

void TestMergeTemplate::fieldSyntax_data()
{
    QTest::addColumn<QString>("content");
    QTest::addColumn<QString>("merged");
    QTest::addColumn<QString>("problem"); // part of the one expected problem, or empty

    // An empty problem marks a row that must resolve without any note.
    const QString none;
    QTest::newRow("plain text") << "no fields"
                                << "no fields" << none;
    QTest::newRow("field") << "SKU ${sku}!"
                           << "SKU ab-12!" << none;
    QTest::newRow("Chinese name, spaces trimmed") << "${ 名称 }"
                                                  << "螺丝" << none;
    QTest::newRow("two fields, adjacent") << "${sku}${qty}"
                                          << "ab-127" << none;
    // printf-style formats read the value as a number: %05d pads 7 to 00007 and %.2f gives 7.00.
    QTest::newRow("number format") << "${qty:%05d}"
                                   << "00007" << none;
    QTest::newRow("real format") << "${qty:%.2f}"
                                 << "7.00" << none;
    // %-7s left-aligns the five characters of ab-12 in seven columns, leaving two trailing spaces.
    QTest::newRow("text width") << "[${sku:%-7s}]"
                                << "[ab-12  ]" << none;
    // A numeric format on a value that is not a number leaves the value unformatted and reports
    // one problem.
    QTest::newRow("format on a word") << "${sku:%05d}"
                                      << "ab-12"
                                      << "whole number";
    // This format is refused as a whole: the raw value 7 is printed and the note calls it not a
    // format.
    QTest::newRow("format that reads arguments") << "${qty:%n%s}"
                                                 << "7"
                                                 << "not a format";
    // The := default replaces an empty value, and also a name that no column, counter or built-in
    // has, without reporting it; a non-empty value ignores it.
    QTest::newRow("default on empty") << "${note:=无名}"
                                      << "无名" << none;
    QTest::newRow("default on missing") << "${colour:=black}"
                                        << "black" << none;
    QTest::newRow("default unused") << "${sku:=x}"
                                    << "ab-12" << none;
    QTest::newRow("upper") << "${sku:upper}"
                           << "AB-12" << none;
    // Modifiers run left to right: the default turns the empty note into abc, then upper makes it
    // ABC.
    QTest::newRow("modifiers in order") << "${note:=abc:upper}"
                                        << "ABC" << none;
    // n puts a line break before the value only when the value is not empty.
    QTest::newRow("newline before non-empty") << "A${sku:n}"
                                              << "A\nab-12" << none;
    QTest::newRow("no newline before empty") << "A${note:n}"
                                             << "A" << none;
    // mod10 appends the check digit: the twelve digits of gtin get 1, the digit
    // checkDigitAgainstKnownNumbers expects for them.
    QTest::newRow("mod10") << "${gtin:mod10}"
                           << "4006381333931" << none;
    // Input that is not all digits is left unchanged, with a note about digits.
    QTest::newRow("mod10 on letters") << "${sku:mod10}"
                                      << "ab-12"
                                      << "digits";
    QTest::newRow("unknown modifier") << "${sku:shout}"
                                      << "ab-12"
                                      << "unknown modifier";
    // A field with an unknown name is written back exactly as typed, modifiers included, and the
    // note quotes the name.
    QTest::newRow("unknown name stays as typed") << "x ${skew:upper} y"
                                                 << "x ${skew:upper} y"
                                                 << "'skew'";
    // The C++ literal holds one backslash, so the template text is \${sku}, which prints ${sku}
    // without resolving it.
    QTest::newRow("escaped dollar") << "\\${sku}"
                                    << "${sku}" << none;
    // Inside a field a backslash escapes : and }, so both become part of the default instead of
    // ending it.
    QTest::newRow("escaped colon and brace in default") << "${note:=a\\:b\\}c}"
                                                        << "a:b}c" << none;
    // A backslash before any other character stays as written, so paths come through unchanged.
    QTest::newRow("other backslashes kept") << "C:\\dir\\ ${qty}"
                                            << "C:\\dir\\ 7" << none;
    // Without a closing brace the ${ is ordinary text and no problem is reported.
    QTest::newRow("unclosed field is text") << "${sku and more"
                                            << "${sku and more" << none;
    QTest::newRow("lone dollar") << "$5 ${qty}"
                                 << "$5 7" << none;
    QTest::newRow("RECORD: the column wins over the built-in") << "${RECORD}"
                                                               << "from the file" << none;
    // COPY counts from one (copyIndex 1 prints 2); PAGE is printed as stored.
    QTest::newRow("COPY and PAGE") << "${COPY}/${PAGE}"
                                   << "2/8" << none;
    // Without a pattern DATE gives year-month-day and TIME hours and minutes; text after the colon
    // is used as a Qt date or time pattern.
    QTest::newRow("DATE default and pattern") << "${DATE} ${DATE:dd.MM.yy}"
                                              << "2026-03-09 09.03.26" << none;
    // The colons in the TIME pattern are escaped so they are not read as modifier separators.
    QTest::newRow("TIME default and pattern") << "${TIME}|${TIME:HH\\:mm\\:ss}"
                                              << "14:05|14:05:30" << none;
    QTest::newRow("counter") << "${lot}"
                             << "L-0100/A" << none;
}

void TestMergeTemplate::fieldSyntax()
{
    QFETCH(QString, content);
    QFETCH(QString, merged);
    QFETCH(QString, problem);

    QStringList problems;
    // Each row parses its own template and resolves it against a fresh copy of the shared record.
    QCOMPARE(MergeTemplate::parse(content).resolve(partsRecord(), &problems), merged);
    if (problem.isEmpty()) {
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    } else {
        // A problem row must produce exactly one note, and that note must contain the expected
        // fragment.
        QCOMPARE(problems.size(), 1);
        QVERIFY2(problems.first().contains(problem), qPrintable(problems.first()));
    }
}

void TestMergeTemplate::unknownNamesForTheCheck()
{
    const MergeRecord record = partsRecord();
    // The text mixes a column (sku), a counter (lot), a built-in (PAGE), a repeated unknown name,
    // a name with a default and a name that differs from a column only in case.
    const MergeTemplate t =
        MergeTemplate::parse("${sku} ${lot} ${PAGE} ${skew} ${opt:=x} ${skew} ${Sku}");
    // Only skew and Sku are unknown: a default covers opt, a repeated unknown name is listed once,
    // and matching is case-sensitive.
    QCOMPARE(t.unknownNames(*record.fields, record.counters), (QStringList{"skew", "Sku"}));
    // names lists every field name once, in order of first appearance, known or not.
    QCOMPARE(t.names(), (QStringList{"sku", "lot", "PAGE", "skew", "opt", "Sku"}));
    // An escaped field is text, so the template has no fields at all.
    QVERIFY(!MergeTemplate::parse("\\${sku}").hasFields());
}

void TestMergeTemplate::checkDigitAgainstKnownNumbers()
{
    // Published GTINs with their check digits.
    QCOMPARE(gs1CheckDigit("400638133393"), 1);
    QCOMPARE(gs1CheckDigit("9501234567890"), 3); // GTIN-14 body
    QCOMPARE(gs1CheckDigit("0001234567890"), 5);
    // Bodies of 12, 13 and 7 digits all work because the weights count from the right: the digits
    // of 7351353 read from the right and weighted 3, 1, 3, … sum to 63, and 70 − 63 gives 7.
    QCOMPARE(gs1CheckDigit("7351353"), 7); // EAN-8 body
    // Empty input and any non-digit give -1 rather than a digit.
    QCOMPARE(gs1CheckDigit(""), -1);
    QCOMPARE(gs1CheckDigit("12a4"), -1);
}

void TestMergeTemplate::countersAcrossCopies_data()
{
    QTest::addColumn<int>("advance");
    QTest::addColumn<QStringList>("labels"); // 3 records × 2 copies, in print order

    // PerRecord: 7 + 10 × recordIndex, repeated for both copies.
    QTest::newRow("per record") << int(MergeCounter::Advance::PerRecord)
                                << QStringList{"S-007", "S-007", "S-017",
                                               "S-017", "S-027", "S-027"};
    // PerLabel counts every printed label, recordIndex × 2 + copyIndex, so the sixth label is 7 +
    // 5 × 10 = 57.
    QTest::newRow("runs on across copies")
        << int(MergeCounter::Advance::PerLabel)
        << QStringList{"S-007", "S-017", "S-027", "S-037", "S-047", "S-057"};
    // PerCopy: 7 + 10 × copyIndex, starting over with each record.
    QTest::newRow("restarts per record")
        << int(MergeCounter::Advance::PerCopy)
        << QStringList{"S-007", "S-017", "S-007", "S-017", "S-007", "S-017"};
}

void TestMergeTemplate::countersAcrossCopies()
{
    QFETCH(int, advance);
    QFETCH(QStringList, labels);

    MergeRecord record;
    MergeCounter serial;
    serial.name = QStringLiteral("sn");
    serial.start = 7;
    serial.step = 10;
    serial.digits = 3;
    serial.prefix = QStringLiteral("S-");
    // The advance mode goes through the data table as an int and is cast back here.
    serial.advance = MergeCounter::Advance(advance);
    record.counters << serial;
    // The expected PerLabel sequence assumes two copies per record, matching the inner loop.
    record.copies = 2;
    const MergeTemplate t = MergeTemplate::parse("${sn}");
    QStringList printed;
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 2; ++c) {
            record.recordIndex = r;
            record.copyIndex = c;
            // Resolved without a problem list; the counter text depends only on the indexes set
            // just above.
            printed << t.resolve(record);
        }
    }
    QCOMPARE(printed, labels);
    // The name of each advance mode must map back to the same mode.
    QCOMPARE(MergeCounter::advanceFromName(MergeCounter::advanceName(serial.advance)),
             serial.advance);

    // Negative steps keep the padding after the sign.
    serial.advance = MergeCounter::Advance::PerRecord;
    serial.start = 1;
    serial.step = -3;
    serial.prefix.clear();
    // Record 1 with start 1 and step -3 gives -2, printed as -002: the sign comes first and the
    // three digits of padding follow, four characters in all.
    QCOMPARE(serial.valueAt(1, 0, 1).left(1), QStringLiteral("-"));
    QCOMPARE(serial.valueAt(1, 1, 2).size(), 4);

    // A damaged design's start and step stop at the ends of the range
    // instead of wrapping round (and the sanitizer's overflow report).
    serial.digits = 0;
    serial.start = std::numeric_limits<qint64>::max() - 1;
    serial.step = std::numeric_limits<qint64>::max();
    // start plus five steps of max would pass the top of qint64, so the value stops at max.
    QCOMPARE(serial.valueAt(5, 0, 1), QString::number(std::numeric_limits<qint64>::max()));
    serial.start = std::numeric_limits<qint64>::min();
    serial.step = -1;
    // Three steps of -1 from min would go below it, so the value stays at min.
    QCOMPARE(serial.valueAt(3, 0, 1), QString::number(std::numeric_limits<qint64>::min()));
}

void TestMergeTemplate::parsedOnceForManyRecords()
{
    const QString content = QStringLiteral("${sku}-${qty:%03d}");
    // cached returns a reference to a stored template; a second call with an equal but separately
    // built string gives the same object, so the lookup is by content.
    const MergeTemplate &first = MergeTemplate::cached(content);
    QCOMPARE(&MergeTemplate::cached(QString(content)), &first);
    // A percent sign with no field opener does not call for merging; the field text does.
    QVERIFY(!MergeTemplate::mayNeedMerging(QStringLiteral("plain 100%")));
    QVERIFY(MergeTemplate::mayNeedMerging(content));
}

MARQUETTA_TEST_MAIN(TestMergeTemplate)
#include "tst_mergetemplate.moc"
