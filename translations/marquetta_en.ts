<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>CommandText</name>
    <message numerus="yes">
        <source>%n object(s)</source>
        <translation>
            <numerusform>%n object</numerusform>
            <numerusform>%n objects</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DataDialog</name>
    <message numerus="yes">
        <source>Preview (first %n row(s))</source>
        <translation>
            <numerusform>Preview (first %n row)</numerusform>
            <numerusform>Preview (first %n rows)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message numerus="yes">
        <source>%n item(s) selected</source>
        <translation>
            <numerusform>%n item selected</numerusform>
            <numerusform>%n items selected</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MergeCheck</name>
    <message numerus="yes">
        <source>%n column(s), the header has %1</source>
        <translation>
            <numerusform>%n column, the header has %1</numerusform>
            <numerusform>%n columns, the header has %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MergeController</name>
    <message numerus="yes">
        <source>... and %n more problem(s)</source>
        <translation>
            <numerusform>... and %n more problem</numerusform>
            <numerusform>... and %n more problems</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) have problems; nothing has been written yet:

%1

Skip these records and go on?</source>
        <translation>
            <numerusform>%n record has problems; nothing has been written yet:

%1

Skip this record and go on?</numerusform>
            <numerusform>%n records have problems; nothing has been written yet:

%1

Skip these records and go on?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n record(s) passed the check.</source>
        <translation>
            <numerusform>The %n record passed the check.</numerusform>
            <numerusform>All %n records passed the check.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n film file(s) written</source>
        <translation>
            <numerusform>%n film file written</numerusform>
            <numerusform>%n film files written</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RecordRunDialog</name>
    <message numerus="yes">
        <source>All %n record(s)</source>
        <translation>
            <numerusform>The %n record</numerusform>
            <numerusform>All %n records</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SheetPrintTab</name>
    <message numerus="yes">
        <source>Fill the sheet (%n copies)</source>
        <translation>
            <numerusform>Fill the sheet (%n copy)</numerusform>
            <numerusform>Fill the sheet (%n copies)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>VerifyAllDialog</name>
    <message numerus="yes">
        <source>all %n record(s) pass: %1</source>
        <translation>
            <numerusform>the %n record passes: %1</numerusform>
            <numerusform>all %n records pass: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) with problems (records %1): %2</source>
        <translation>
            <numerusform>%n record with problems (record %1): %2</numerusform>
            <numerusform>%n records with problems (records %1): %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n barcode(s) pass verification.</source>
        <translation>
            <numerusform>The %n barcode passes verification.</numerusform>
            <numerusform>All %n barcodes pass verification.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n barcode(s) have problems.</source>
        <translation>
            <numerusform>%1 of %n barcode has problems.</numerusform>
            <numerusform>%1 of %n barcodes have problems.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Checked %n barcode(s) on %1 records (of %2): </source>
        <translation>
            <numerusform>Checked %n barcode on %1 records (of %2): </numerusform>
            <numerusform>Checked %n barcodes on %1 records (of %2): </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) with problems (records %1).</source>
        <translation>
            <numerusform>%n record with problems (record %1).</numerusform>
            <numerusform>%n records with problems (records %1).</numerusform>
        </translation>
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
</TS>
