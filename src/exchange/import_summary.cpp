/*
 * Puts the result of a CSV import into German text for the user. An ImportReport yields the lines
 * on what was recognised, the issues and the closing summary, while a PreviewRow yields one line
 * of the preview. The larger texts are built from the smaller ones, so a reason reads the same in
 * the preview, in an issue line and in the summary. No function changes the report or keeps state.
 * Texts that go through previewCell must already be UTF-8, because it counts characters by their
 * lead bytes.
 */
#include "exchange/import_summary.h"

#include "core/cp1252.h"

#include <algorithm>
#include <iterator>

namespace exchange {
namespace {

// German quotation marks: low before the text, high after it.
std::string inQuotes(std::string_view text) {
    return "\u201E" + std::string(text) + "\u201C";
}

// The most characters each cell of a preview line shows.
constexpr std::size_t kDateCharacters = 10;     // DD.MM.YYYY
constexpr std::size_t kPositionCharacters = 25; // a position's name
// The largest price the messages allow just fits when written with a separator: "99.999,99" has
// nine characters.
constexpr std::size_t kPriceCharacters = 9;
constexpr std::size_t kSignCharacters = 2;
// A value quoted in a message: a refused cell may hold megabytes.
constexpr std::size_t kQuotedCharacters = 60;

std::string count(std::size_t n) {
    return std::to_string(n);
}

std::string separatorName(char separator) {
    switch (separator) {
    case ';':
        return "Semikolon";
    case ',':
        return "Komma";
    // Whatever is neither semicolon nor comma is called a tab, so a further separator needs a case
    // of its own.
    default:
        return "Tabulator";
    }
}

std::string encodingName(Encoding encoding) {
    switch (encoding) {
    case Encoding::utf8WithBom:
        return "UTF-8 mit BOM";
    case Encoding::windows1252:
        return "Windows-1252";
    case Encoding::utf16:
        return "UTF-16";
    // Leaves the switch for the return below. With no default case, a compiler that checks enum
    // switches can point out an encoding added later.
    case Encoding::utf8:
        break;
    }
    return "UTF-8";
}

std::string roleName(ColumnRole role) {
    switch (role) {
    case ColumnRole::date:
        return "Datum";
    case ColumnRole::position:
        return "Position";
    case ColumnRole::price:
    // The roles differ by layout, but the user reads the same word for both; the sign columns
    // below are treated alike.
    case ColumnRole::positionPrice:
        return "Kurs";
    case ColumnRole::sign:
    case ColumnRole::positionSign:
        return "Zeichen";
    case ColumnRole::ignored:
        break;
    }
    return "wird nicht gelesen";
}

std::string columnsLine(const CsvShape& shape) {
    std::string line = "Spalten: ";
    if (shape.layout == Layout::perPositionAndDay) {
        // Each column is listed with its number from 1: a date column and an ignored one give "1
        // „Datum“ = Datum, 2 „Info“ wird nicht gelesen".
        for (std::size_t i = 0; i < shape.columns.size(); ++i) {
            const Column& column = shape.columns[i];
            line += (i == 0 ? "" : ", ") + count(i + 1) + " " + inQuotes(core::toUtf8(column.header)) +
                    (column.role == ColumnRole::ignored ? " " : " = ") + roleName(column.role);
        }
        return line;
    }
    // With a column for each position the list could grow very long, so price and sign columns are
    // only counted: "1 „Datum“ = Datum, 12 Kursspalten".
    const auto date = std::ranges::find(shape.columns, ColumnRole::date, &Column::role);
    const auto prices = std::ranges::count(shape.columns, ColumnRole::positionPrice, &Column::role);
    const auto signs = std::ranges::count(shape.columns, ColumnRole::positionSign, &Column::role);
    // `date` is dereferenced here, so a shape with this layout must contain a date column.
    line += count(static_cast<std::size_t>(date - shape.columns.begin()) + 1) + " " +
            inQuotes(core::toUtf8(date->header)) + " = Datum, " + count(static_cast<std::size_t>(prices)) +
            (prices == 1 ? " Kursspalte" : " Kursspalten");
    if (signs > 0)
        line += ", " + count(static_cast<std::size_t>(signs)) + (signs == 1 ? " Zeichenspalte" : " Zeichenspalten");
    return line;
}

std::string positionLabel(const CsvShape& shape) {
    switch (shape.layout) {
    case Layout::perDay:
        return "eine Zeile je Tag, eine Spalte je Position";
    case Layout::perPositionAndDay:
        break;
    }
    // Only this layout looks at fixedPosition, which replaces the position in each row.
    return shape.fixedPosition ? "eine Zeile je Tag für eine Position" : "eine Zeile je Position und Tag";
}

// A text cut to `most` characters, the cut marked by an ellipsis: a cell of the preview to what its column
// holds (a date, a name of 25 characters, a price, a sign), a value quoted in a message to a readable length.
std::string previewCell(std::string_view text, std::size_t most) {
    // With `most` = 3, "abcd" notes kept = 2 at the "c", counts a fourth character at the "d" and
    // gives "ab…", three characters in all. "abc" never exceeds the limit and comes back whole.
    std::size_t characters = 0;
    std::size_t kept = 0; // bytes of the first most - 1 characters
    for (std::size_t i = 0; i < text.size(); ++i) {
        // In UTF-8 the bytes after the first of a character have the form 10xxxxxx. Skipping them
        // keeps `kept` on the start of a character, so a cut never splits an umlaut.
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80)
            continue; // inside a character
        if (characters == most - 1)
            kept = i;
        // Returns at the first character too many, so a huge cell is not scanned to its end.
        if (++characters > most)
            return std::string(text.substr(0, kept)) + "\u2026";
    }
    return std::string(text);
}

} // namespace

std::vector<std::string> recognisedLines(const ImportReport& report) {
    std::vector<std::string> lines;
    // Without a shape the layout is unknown, and the caller gets an empty list.
    if (!report.shape)
        return lines;
    const CsvShape& shape = *report.shape;
    // The count doubles as the number of the last skipped line: 3 gives "Zeilen 1 bis 3".
    if (shape.skippedLines > 0)
        lines.push_back(shape.skippedLines == 1 ? "Zeile 1 vor der Kopfzeile übersprungen"
                                                : "Zeilen 1 bis " + count(static_cast<std::size_t>(shape.skippedLines)) +
                                                      " vor der Kopfzeile übersprungen");
    lines.push_back("Aufbau: " + positionLabel(shape));
    lines.push_back("Zeichensatz: " + encodingName(report.encoding) +
                    ", Trennzeichen: " + separatorName(shape.separator));
    // One file may contain several date forms, so each flag adds its own pattern; two of them are
    // joined as "TT.MM.JJJJ und JJJJ-MM-TT".
    std::vector<std::string> dates;
    if (report.datesDotted)
        dates.emplace_back("TT.MM.JJJJ");
    if (report.datesShortYear)
        dates.emplace_back("TT.MM.JJ");
    if (report.datesIso)
        dates.emplace_back("JJJJ-MM-TT");
    if (report.datesMonthFirst)
        dates.emplace_back("MM/TT/JJJJ");
    if (report.datesDayFirstSlashed)
        dates.emplace_back("TT/MM/JJJJ");
    // The mix is tested first because numberForm can name only one form. When neither is set, the
    // line says that the numbers carry no marks.
    std::string forms = "Zahlen: ";
    if (report.mixedNumberForms)
        forms += "1.234,56 und 1,234.56 gemischt";
    else if (report.numberForm)
        forms += *report.numberForm == NumberForm::german ? "1.234,56" : "1,234.56";
    else
        forms += "ohne Tausender- und Dezimalzeichen";
    // Without a date form the line ends after the numbers.
    if (!dates.empty()) {
        forms += ", Datum: ";
        for (std::size_t i = 0; i < dates.size(); ++i)
            forms += (i == 0 ? "" : " und ") + dates[i];
    }
    lines.push_back(forms);
    lines.push_back(columnsLine(shape));
    return lines;
}

std::string reasonText(IssueReason reason) {
    switch (reason) {
    case IssueReason::noPrice:
        return "kein Kurs (leer oder 0), übersprungen";
    case IssueReason::missingPosition:
        return "die Position fehlt";
    case IssueReason::unknownPosition:
        return "die Position ist nicht definiert";
    case IssueReason::ambiguousPosition:
        return "der Name passt zu mehreren Positionen";
    case IssueReason::badDate:
        return "kein gültiges Datum (TT.MM.JJJJ, TT.MM.JJ, JJJJ-MM-TT oder MM/TT/JJJJ)";
    case IssueReason::dateOutOfRange:
        // The limits in this text and in those for priceTooLarge and priceFileFull are written out
        // by hand, so a changed limit has to be changed here as well.
        return "das Datum liegt nicht zwischen 1980 und 2079";
    case IssueReason::badNumber:
        return "kein Kurs (erwartet z. B. 1234,56 oder 1234.56)";
    case IssueReason::ambiguousNumber:
        // Names two options by their spelling, so this text has to follow when they are renamed.
        return "mehrdeutig: Tausender- oder Dezimalzeichen? Die Datei zeigt es nicht; --decimal-comma oder "
               "--decimal-point legt es fest";
    case IssueReason::ambiguousDate:
        return "mehrdeutig: MM/TT/JJJJ oder TT/MM/JJJJ? Kein Datum der Datei zeigt es";
    case IssueReason::negativePrice:
        return "ein Kurs kann nicht negativ sein";
    case IssueReason::priceTooLarge:
        return "der maximale Kurswert ist 99999.99";
    case IssueReason::unknownSign:
        return "unbekanntes Kurszeichen";
    case IssueReason::unsafePriceFileName:
        return "der Name der Kursdatei ist unzulässig";
    case IssueReason::unreadablePriceFile:
        return "die Kursdatei ist nicht zu lesen";
    case IssueReason::priceFileFull:
        return "die Kursdatei hat schon 32000 Einträge";
    }
    // Reached only by a value that has no case above; the text is then empty.
    return {};
}

std::string issueText(const RowIssue& issue) {
    // An issue without a value gives the reason alone. Otherwise the value is cut first and quoted
    // afterwards, so a shortened one still has its closing mark.
    std::string text = issue.text.empty()
                           ? reasonText(issue.reason)
                           : inQuotes(previewCell(issue.text, kQuotedCharacters)) + ": " + reasonText(issue.reason);
    // One issue can stand for several prices: with `values` = 3 the text ends in " (3 Kurse)",
    // with 1 nothing is added.
    if (issue.values > 1)
        text += " (" + count(issue.values) + " Kurse)";
    return text;
}

std::string issueLine(const RowIssue& issue) {
    // The column is named only when the issue has one: "Zeile 12 (Kurs): ..." as against "Zeile
    // 12: ...".
    std::string line = "Zeile " + count(static_cast<std::size_t>(issue.line));
    if (!issue.column.empty())
        line += " (" + previewCell(issue.column, kQuotedCharacters) + ")";
    return line + ": " + issueText(issue);
}

std::vector<std::string> issueLines(const ImportReport& report) {
    std::vector<std::string> lines;
    for (const RowIssue& issue : report.issues)
        lines.push_back(issueLine(issue));
    // The report can count more issues than it lists; this line accounts for the rest.
    if (report.unlistedIssues > 0)
        lines.push_back("... und " + count(report.unlistedIssues) + " weitere Meldungen");
    return lines;
}

std::string verdictText(const PreviewRow& row) {
    switch (row.verdict) {
    case Verdict::added:
        return "neu";
    case Verdict::replaced:
        return "ersetzt";
    case Verdict::unchanged:
        return "unverändert";
    case Verdict::skipped:
        return "übersprungen";
    case Verdict::refused:
        // The only verdict that carries its reason, so `reason` matters here only for refused
        // rows.
        return "abgewiesen: " + reasonText(row.reason);
    // A row not yet decided leaves the last cell of its line empty.
    case Verdict::pending:
        break;
    }
    return {};
}

std::string previewLine(const PreviewRow& row) {
    // Six cells with five tabs between them, matching the five tab stops the import dialog sets
    // for its list. Adding or removing a cell means changing the stops and the column heads too.
    return count(static_cast<std::size_t>(row.line)) + "\t| " + previewCell(row.date, kDateCharacters) + "\t| " +
           previewCell(row.position, kPositionCharacters) + "\t| " + previewCell(row.price, kPriceCharacters) + "\t| " +
           previewCell(row.sign, kSignCharacters) + "\t| " + verdictText(row);
}

std::string outcomeText(const ImportReport& report, ImportOutcome outcome) {
    switch (outcome) {
    case ImportOutcome::stored:
        // Counts the changed price files, not the prices; those stand in the lines of
        // summaryLines.
        return "Die Kurse wurden gespeichert (" + count(report.changedFiles.size()) +
               (report.changedFiles.size() == 1 ? " Kursdatei geändert)." : " Kursdateien geändert).");
    case ImportOutcome::nothingToStore:
        return "Keine Kursdatei musste geändert werden.";
    case ImportOutcome::refusedValues:
        return "Es wurde nichts gespeichert, da " + count(report.refused) +
               (report.refused == 1 ? " Kurs abgewiesen wurde." : " Kurse abgewiesen wurden.");
    case ImportOutcome::notRead: {
        // `fault` is dereferenced without a test, so this outcome may be passed only with a report
        // that has one. The preview keeps to this by asking for it only after it has found a
        // fault.
        const Malformed& fault = *report.fault;
        // A line number of 0 means that the fault belongs to no line, and the bracket is left out.
        // Another sentence follows the reason directly, so the reason has to bring its own full
        // stop.
        return "Die Datei wurde nicht eingelesen" +
               (fault.line > 0 ? " (Zeile " + count(static_cast<std::size_t>(fault.line)) + ")" : std::string()) +
               ": " + fault.reason + " Es wurde nichts geändert.";
    }
    case ImportOutcome::writeFailed:
        return "Die Kursdateien konnten nicht geschrieben werden; es wurde nichts geändert. Bitte prüfen Sie, ob "
               "das Programmverzeichnis beschreibbar ist.";
    case ImportOutcome::completesAtNextStart:
        return "Das Schreiben der Kursdateien wurde unterbrochen; es wird beim nächsten Programmstart "
               "abgeschlossen.";
    }
    // As in reasonText, only a value without a case gets here.
    return {};
}

std::vector<std::string> summaryLines(const ImportReport& report, ImportOutcome outcome) {
    std::vector<std::string> lines;
    // A file that was not read has no counts to show, so its summary is the outcome text alone.
    if (outcome != ImportOutcome::notRead) {
        lines.push_back("Kurse gelesen: " + count(report.values));
        if (report.rounded > 0)
            lines.push_back("Auf zwei Nachkommastellen gerundet: " + count(report.rounded));
        // Skipped and refused prices are left out: 3 new, 2 replacing and 5 unchanged make 10.
        const std::size_t good = report.added + report.replaced + report.unchanged;
        // "Gespeichert" is said only for these two outcomes. For the others the same counts appear
        // as "Fehlerfrei", with wording that does not claim they were stored.
        if (outcome == ImportOutcome::stored || outcome == ImportOutcome::nothingToStore) {
            lines.push_back("Neu gespeichert: " + count(report.added));
            lines.push_back("Ersetzt: " + count(report.replaced));
            lines.push_back("Unverändert: " + count(report.unchanged));
        } else {
            lines.push_back("Fehlerfrei: " + count(good) + " (neu " + count(report.added) + ", ersetzend " +
                            count(report.replaced) + ", unverändert " + count(report.unchanged) + ")");
        }
        lines.push_back("Übersprungen: " + count(report.skipped));
        lines.push_back("Abgewiesen: " + count(report.refused));
        // The issues come after the counts, so a long list of them does not push the totals down.
        std::ranges::move(issueLines(report), std::back_inserter(lines));
    }
    // Added for each outcome, so the list is never empty and its last line tells how the import
    // ended.
    lines.push_back(outcomeText(report, outcome));
    return lines;
}

} // namespace exchange
