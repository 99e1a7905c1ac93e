/*
 * Turns the command line into a ParsedArguments and builds the usage and version texts.
 * parseArguments looks up each word in kOptions, whose entries write what they find into a
 * Collected. Since options may come in any order, their combinations are checked only after the
 * last word, first those for price import and export, then those for fetching. Errors come back as
 * German messages in a wrongCall result; nothing is printed here.
 */
#include "shell/arguments.h"

#include <array>
#include <vector>

namespace shell {
namespace {

// What the words say before they are checked against each other.
struct Collected {
    Arguments arguments;
    // Import and export files are kept apart so that giving both can be noticed; the finished
    // PriceCommand has room for one file only.
    std::optional<std::filesystem::path> importFile;
    std::optional<std::filesystem::path> exportFile;
    std::optional<std::string> position;
    std::optional<std::string> day;
    bool keepGoodRows = false;
    bool wide = false;
    std::optional<exchange::NumberForm> numberForm;
    // The spelling that set numberForm, so that a message can name the option the user typed. It
    // views a string literal and therefore stays valid.
    std::string_view numberFormOption;
    bool help = false;
    bool version = false;
};

// One row of the option table. The value placeholder also steers the parsing: when it is empty, no
// further word is consumed and take receives an empty view.
struct Option {
    std::string_view name;
    std::string_view value; // the value's placeholder in the usage; empty for a switch
    std::string_view help;  // German, one line or more, for the usage
    // A plain function pointer, to which the lambdas in the table convert as long as they capture
    // nothing.
    void (*take)(Collected&, std::string_view value);
};

// A new row here is enough for an option to be read and listed in the usage. Rules about what it
// may be combined with belong in takePriceCommand or takeFetchCommand, and the call patterns at
// the top of usageText are written by hand. A line break inside a help text starts a new indented
// line there.
constexpr std::array kOptions{
    Option{"--help", "", "zeigt diese Hilfe und endet", [](Collected& c, std::string_view) { c.help = true; }},
    Option{"--version", "", "zeigt die Version und endet", [](Collected& c, std::string_view) { c.version = true; }},
    Option{"--dir", "VERZEICHNIS",
           "das Programmverzeichnis mit den Datendateien (sonst TICKORA_HOME, das Verzeichnis des Programms\n"
           "oder ~/.local/share/tickora); für --import-prices und --export-prices muss es bestehen",
           [](Collected& c, std::string_view v) { c.arguments.dir = std::filesystem::path(v); }},
    Option{"--today", "TT.MM.JJJJ", "nimmt diesen Tag als heutiges Datum (sonst TICKORA_TODAY oder die Systemuhr)",
           [](Collected& c, std::string_view v) { c.arguments.today = std::string(v); }},
    Option{"--script", "DATEI", "führt die Eingaben der Skriptdatei aus und schreibt das Protokoll",
           [](Collected& c, std::string_view v) { c.arguments.script = std::filesystem::path(v); }},
    Option{"--qt", "", "führt das Skript im Programmfenster aus",
           [](Collected& c, std::string_view) { c.arguments.qt = true; }},
    Option{"--import-prices", "DATEI", "liest Kurse aus einer CSV-Datei ein, ohne Fenster (- ist die Standardeingabe)",
           [](Collected& c, std::string_view v) { c.importFile = std::filesystem::path(v); }},
    Option{"--keep-good-rows", "", "speichert beim Einlesen die fehlerfreien Kurse und meldet die übrigen",
           [](Collected& c, std::string_view) { c.keepGoodRows = true; }},
    Option{"--decimal-comma", "",
           "beim Einlesen: Zahlen wie 1.234 sind 1234 (das Komma ist Dezimalzeichen), wo die Datei es nicht zeigt",
           [](Collected& c, std::string_view) {
               c.numberForm = exchange::NumberForm::german;
               c.numberFormOption = "--decimal-comma";
           }},
    Option{"--decimal-point", "",
           "beim Einlesen: Zahlen wie 1.234 sind 1,234 (der Punkt ist Dezimalzeichen), wo die Datei es nicht zeigt",
           [](Collected& c, std::string_view) {
               c.numberForm = exchange::NumberForm::english;
               c.numberFormOption = "--decimal-point";
           }},
    Option{"--export-prices", "DATEI",
           "schreibt Kurse in eine CSV-Datei, ohne Fenster (- ist die Standardausgabe)",
           [](Collected& c, std::string_view v) { c.exportFile = std::filesystem::path(v); }},
    Option{"--position", "NAME",
           "beim Einlesen: die Position einer Datei ohne Positionsspalte; beim Ausgeben: nur diese Position",
           [](Collected& c, std::string_view v) { c.position = std::string(v); }},
    Option{"--day", "TT.MM.JJJJ", "beim Ausgeben: nur die Kurse dieses Tages",
           [](Collected& c, std::string_view v) { c.day = std::string(v); }},
    Option{"--wide", "", "beim Ausgeben: eine Zeile je Tag mit einer Spalte je Position",
           [](Collected& c, std::string_view) { c.wide = true; }},
    Option{"--fetch-prices", "",
           "ruft die Kurse der Positionen mit Kursquelle ab (Abschnitt [Kursquellen] in tickora.ini), ohne\n"
           "Fenster",
           [](Collected& c, std::string_view) { c.arguments.fetchPrices = true; }},
    Option{"--replace", "", "beim Abrufen: ersetzt die Kurse von Tagen, die schon einen Kurs haben",
           [](Collected& c, std::string_view) { c.arguments.replace = true; }},
};

const Option* findOption(std::string_view name) {
    // The short form is known only here and not in the table, which is why usageText has to add it
    // by hand.
    if (name == "-h")
        name = "--help";
    for (const Option& option : kOptions)
        if (option.name == name)
            return &option;
    return nullptr;
}

// The first option of `names` that was given, for the messages about options that do not fit together.
std::string_view firstGiven(std::initializer_list<std::pair<bool, std::string_view>> names) {
    for (const auto& [given, name] : names)
        if (given)
            return name;
    // Stands for "none given"; callers test for it with empty().
    return {};
}

// The price options, when they fit together; else the message naming the ones that do not.
std::string takePriceCommand(Collected& c) {
    const bool importing = c.importFile.has_value();
    const bool exporting = c.exportFile.has_value();
    // Without an import or export, options that only refine one are refused. For example, --wide
    // alone yields the message that --wide is valid only with --import-prices or --export-prices,
    // while a call with none of them returns an empty string, meaning no error.
    if (!importing && !exporting) {
        const std::string_view stray = firstGiven(
            {{c.position.has_value(), "--position"}, {c.day.has_value(), "--day"},
                {c.keepGoodRows, "--keep-good-rows"}, {c.wide, "--wide"},
                {c.numberForm.has_value(), c.numberFormOption}});
        if (stray.empty())
            return {};
        return "Die Option " + std::string(stray) + " gilt nur mit --import-prices oder --export-prices.";
    }
    // When both actions were given this names the import, and the first pair below supplies
    // --export-prices, so the message shows the two that clash.
    const std::string_view action = importing ? "--import-prices" : "--export-prices";
    // The order of the pairs decides which conflict is reported, as only one is named. --day and
    // --wide do not go with an import, --keep-good-rows and the number form do not go with an
    // export, and --position is absent because it suits both.
    const std::string_view other = firstGiven(
        {{importing && exporting, "--export-prices"}, {c.arguments.script.has_value(), "--script"},
            {c.arguments.qt, "--qt"}, {importing && c.day.has_value(), "--day"}, {importing && c.wide, "--wide"},
            {exporting && c.keepGoodRows, "--keep-good-rows"},
            {exporting && c.numberForm.has_value(), c.numberFormOption}});
    if (!other.empty())
        return "Die Optionen " + std::string(action) + " und " + std::string(other) + " passen nicht zusammen.";
    // Filled only once the combination has passed, so an engaged prices means a complete import or
    // export command.
    exchange::PriceCommand& command = c.arguments.prices.emplace();
    command.action =
        importing ? exchange::PriceCommand::Action::importPrices : exchange::PriceCommand::Action::exportPrices;
    command.file = importing ? *c.importFile : *c.exportFile;
    command.position = c.position.value_or("");
    // Handed on as typed; whether it is a valid date is not checked here.
    command.day = c.day;
    command.keepGoodRows = c.keepGoodRows;
    command.wide = c.wide;
    command.numberForm = c.numberForm;
    return {};
}

// The fetch options, when they fit together; else the message naming the one that does not.
std::string takeFetchCommand(const Collected& c) {
    const Arguments& a = c.arguments;
    if (a.replace && !a.fetchPrices)
        return "Die Option --replace gilt nur mit --fetch-prices.";
    // All pairs are built before firstGiven looks at them, even those whose condition is false.
    // The option name must therefore test a.prices itself before reading its action.
    const std::string_view other = firstGiven(
        {{a.fetchPrices && a.prices.has_value(),
              a.prices && a.prices->action == exchange::PriceCommand::Action::importPrices ? "--import-prices"
                                                                                             : "--export-prices"},
             {a.fetchPrices && a.script.has_value(), "--script"}, {a.fetchPrices && a.qt, "--qt"}});
    if (!other.empty())
        return "Die Optionen --fetch-prices und " + std::string(other) + " passen nicht zusammen.";
    return {};
}

ParsedArguments wrongCall(std::string error) {
    ParsedArguments parsed;
    parsed.request = ParsedArguments::Request::wrongCall;
    parsed.error = std::move(error);
    return parsed;
}

} // namespace

// Stops at the first faulty word. A repeated option simply runs its callback again, so the last
// value wins.
ParsedArguments parseArguments(std::span<const std::string_view> words) {
    Collected c;
    for (std::size_t i = 0; i < words.size(); ++i) {
        // The whole word has to match a name. A spelling such as --dir=x is not split and ends as
        // an unknown option.
        const Option* option = findOption(words[i]);
        if (!option)
            return wrongCall(words[i].starts_with('-') ? "Unbekannte Option: " + std::string(words[i])
                                                       : "Unerwartetes Argument: " + std::string(words[i]));
        std::string_view value;
        if (!option->value.empty()) {
            // An option that needs a value must not be the last word: with --dir as the only word,
            // i is 0 and the size 1, so the call is refused.
            if (i + 1 == words.size())
                return wrongCall("Die Option " + std::string(option->name) + " verlangt einen Wert (" +
                                 std::string(option->value) + ").");
            // Takes the next word whatever it looks like and moves i past it. This lets
            // --import-prices - name the standard input, but also makes --dir --qt use "--qt" as
            // the directory.
            value = words[++i];
        }
        option->take(c, value);
    }
    // Answered before the combination checks, and help wins over version. So --help --wide shows
    // the help, while --help with an unknown option has already been refused in the loop.
    if (c.help)
        return {ParsedArguments::Request::help, {}, {}};
    if (c.version)
        return {ParsedArguments::Request::version, {}, {}};
    // Has to run before takeFetchCommand, which looks at the prices filled in here to find a clash
    // with --fetch-prices.
    if (std::string error = takePriceCommand(c); !error.empty())
        return wrongCall(std::move(error));
    if (std::string error = takeFetchCommand(c); !error.empty())
        return wrongCall(std::move(error));
    return {ParsedArguments::Request::run, std::move(c.arguments), {}};
}

ParsedArguments parseArguments(int argc, char** argv) {
    // Leaves out the program's name, so argc must be at least 1. The words only view the argv
    // strings; the result holds its own copies.
    std::vector<std::string_view> words(argv + 1, argv + argc);
    return parseArguments(words);
}

std::string usageText() {
    std::string text =
        "Aufruf: tickorax [OPTIONEN]\n"
        "       tickorax [--dir VERZEICHNIS] --import-prices DATEI [--keep-good-rows] [--position NAME]\n"
        "                [--decimal-comma | --decimal-point]\n"
        "       tickorax [--dir VERZEICHNIS] --export-prices DATEI [--position NAME] [--day TT.MM.JJJJ] [--wide]\n"
        "       tickorax [--dir VERZEICHNIS] --fetch-prices [--replace]\n"
        "\n"
        "TICKORA verwaltet Depots, Kurse und Adressen. Ohne --import-prices, --export-prices und --fetch-prices\n"
        "öffnet es das Programmfenster.\n"
        "\n"
        "Optionen:\n";
    // The options appear in the order of the table.
    for (const Option& option : kOptions) {
        std::string head = "  " + std::string(option.name);
        if (!option.value.empty())
            head += " " + std::string(option.value);
        // Replaces the whole heading, which loses nothing because --help takes no value.
        if (option.name == "--help")
            head = "  -h, --help";
        text += head + "\n";
        std::string_view help = option.help;
        // Cuts the help text at its line breaks and indents each piece. When no break is left,
        // find returns npos and min turns it into the text's length. For "a\nb" the pieces are 0
        // to 1 and 2 to 3; then at becomes 4, which is past the size of 3, and the loop ends.
        for (std::size_t at = 0; at <= help.size();) {
            const std::size_t end = std::min(help.find('\n', at), help.size());
            text += "      " + std::string(help.substr(at, end - at)) + "\n";
            at = end + 1;
        }
    }
    text += "\n"
            "Rückgabewerte:\n"
            "  0  erledigt\n"
            "  1  Kurse wurden abgewiesen (nichts gespeichert, mit --keep-good-rows nur die guten), eine\n"
            "     Kursquelle hat beim Abrufen nicht brauchbar geantwortet, das Programmverzeichnis von --dir\n"
            "     besteht nicht, oder die Ausgabe konnte nicht geschrieben werden\n"
            "  2  falscher Aufruf: unbekannte Option, Optionen, die nicht zusammenpassen, ein ungültiges Datum,\n"
            "     eine unbekannte Position\n"
            "  3  die Datei ist nicht zu lesen oder keine Kursliste, oder eine Kursdatei konnte nicht\n"
            "     geschrieben werden (nichts geändert)\n"
            "  4  ein anderes TICKORA arbeitet im Programmverzeichnis, oder eine unterbrochene Änderung kann\n"
            "     nicht abgeschlossen werden\n"
            "\n"
            "Beispiel (täglich um 18:30 Kurse einlesen, als Zeile für crontab -e):\n"
            "  30 18 * * 1-5  tickorax --dir ~/tickora-daten --import-prices ~/kurse.csv >> ~/tickora.log 2>&1\n"
            "\n"
            "Mehr in man tickorax.\n";
    return text;
}

std::string versionText() {
    const std::string_view build = TICKORA_BUILD_VERSION;
    std::string text = "TICKORA 2.0";
    // Compared as text, so only a build string of exactly "2.0" leaves out the addition in
    // brackets.
    if (build != "2.0")
        text += " (Version " + std::string(build) + ")";
    return text + "\n";
}

} // namespace shell
