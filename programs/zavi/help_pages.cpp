/*
 * Writes two texts from the same command tables: a roff manual page and a bash completion script,
 * both built from each Command's words, argument placeholder, summary and option list. roffText
 * escapes each piece of table text before it enters the page. The completion builder uses the same
 * tables to decide which words, option values or file names to offer at the cursor. Commands
 * appear in the page in the order given, while the completion tests longer commands first. Both
 * writers add --help to each command's options.
 */
#include "programs/zavi/help_pages.h"

#include <algorithm>
#include <map>
#include <set>
#include <vector>

namespace zavi::cli {
namespace {

// Joins the words with single spaces: {"dist", "exp"} gives "dist exp".
std::string commandName(const Command& command) {
    std::string name;
    for (std::string_view word : command.words) {
        name += (name.empty() ? "" : " ") + std::string(word);
    }
    return name;
}

// A word for bash, taken literally.
std::string shellQuoted(std::string_view text) {
    // Each single quote closes the quoting, adds an escaped quote and reopens it: it's becomes
    // 'it'\''s'.
    std::string quoted = "'";
    for (char c : text) {
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return quoted + "'";
}

// The values to offer after an option: the lower-case words of a value name such as
// "text|json|csv" or "auto|VALUE" (a placeholder in capitals is typed, not chosen).
std::vector<std::string> valueChoices(std::string_view valueName) {
    // A name without a bar offers nothing, so "1..4" or "SET[;SET...]" leave the value to be
    // typed.
    std::vector<std::string> choices;
    if (valueName.find('|') == std::string_view::npos) {
        return choices;
    }
    std::size_t start = 0;
    while (start <= valueName.size()) {
        const std::size_t bar = std::min(valueName.find('|', start), valueName.size());
        const std::string_view choice = valueName.substr(start, bar - start);
        // Only lower-case letters, digits, '-' and '_' count. "sturges|eda|N|width=W" offers
        // sturges and eda, because N is a placeholder and width=W holds '=' and a capital;
        // "1|5|10" offers all three.
        const bool word = !choice.empty() && std::all_of(choice.begin(), choice.end(), [](char c) {
            return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
        });
        if (word) {
            choices.emplace_back(choice);
        }
        start = bar + 1;
    }
    return choices;
}

// Any placeholder containing FILE, such as the commands' "FILE" argument, switches completion to
// file names.
bool namesFile(std::string_view placeholder) {
    return placeholder.find("FILE") != std::string_view::npos;
}

// The option lines of the manual page, as a tagged paragraph each.
void writeManOption(std::ostream& out, std::string_view name, std::string_view valueName,
                    std::string_view help) {
    out << ".TP\n";
    if (valueName.empty()) {
        // .B sets the option in bold. .BI alternates bold and italic, so the name is bold and the
        // value name italic, each as its own quoted argument.
        out << ".B " << roffText("--" + std::string(name), true) << "\n";
    } else {
        out << ".BI \"" << roffText("--" + std::string(name), true) << " \" \""
            << roffText(valueName) << "\"\n";
    }
    out << roffText(help) << "\n";
}

}  // namespace

std::string roffText(std::string_view text, bool dashesAsMinus) {
    std::string out;
    bool lineStart = true;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // A '.' or '\'' at the start of a line would be read as a roff request, so the zero-width
        // \& goes before it. lineStart begins true, so the start of the text counts as a line
        // start.
        if (lineStart && (c == '.' || c == '\'')) {
            out += "\\&";
        }
        lineStart = c == '\n';
        if (c == '\\') {
            // A backslash would begin an escape, so it is written as \e, which prints one.
            out += "\\e";
        } else if (c == '"') {
            out += "\\(dq";
        } else if (c == '-') {
            // An option's dashes and a lone "-" are minus signs, so that they can be copied;
            // the hyphen of a compound word stays a hyphen.
            const char before = i == 0 ? ' ' : text[i - 1];
            const char after = i + 1 < text.size() ? text[i + 1] : ' ';
            // "--help" and the lone "-" in "or - for" become minus signs, while "two-parameter"
            // keeps its hyphen; dashesAsMinus makes every dash a minus, as for option names.
            const bool minus = dashesAsMinus || after == '-' || before == '-' || before == ' ' ||
                               before == '(' || before == '\n';
            out += minus ? "\\-" : "-";
        } else {
            out += c;
        }
    }
    return out;
}

void writeManPage(std::ostream& out, std::span<const Command> commands, std::string_view version) {
    // The header, synopsis and description are fixed text; only the version passes through
    // roffText.
    out << ".\\\" -*- coding: UTF-8 -*-\n"
           ".\\\" The manual page of zavi, written by `zavi --man` from its option tables.\n"
           ".TH ZAVI 1 \"\" \"ZAVI "
        << roffText(version)
        << "\" \"ZAVI\"\n"
           ".SH NAME\n"
           "zavi \\- reliability analyses of the ZAVI suite from the command line\n"
           ".SH SYNOPSIS\n"
           ".B zavi\n.I COMMAND\n.RI [ ARGUMENTS ]\n.RI [ OPTIONS ]\n"
           ".br\n.B zavi\n.I COMMAND\n.B \\-\\-help\n"
           ".br\n.B zavi \\-\\-help\n"
           ".SH DESCRIPTION\n"
           ".B zavi\n"
           "runs the analyses of the ZAVI programs and draws their charts without a window, for "
           "batches of data sets and for reports. It needs no display.\n"
           ".PP\n"
           "A data\n.I FILE\n"
           "is a DAT file of the data editor, a CSV file with the columns\n"
           ".IR time [, count [, mark ]],\n"
           "or\n.B \\-\n"
           "for the data editor's clipboard text (TAB-separated rows) on standard input. The "
           "options of an analysis mirror the programs' settings screen.\n"
           ".PP\n"
           "Results go to standard output as text, JSON or CSV (UTF-8), as\n"
           ".B \\-\\-format\n"
           "chooses; errors go to standard error with the programs' messages.\n"
           ".SH COMMANDS\n";
    for (const Command& command : commands) {
        std::string heading = "zavi " + commandName(command);
        if (!command.arguments.empty()) {
            heading += " " + std::string(command.arguments);
        }
        // Each command gets a subsection headed like "zavi dist exp [OPTIONS]", then its summary,
        // one entry per option and a final --help entry.
        out << ".SS \"" << roffText(heading + " [OPTIONS]", true) << "\"\n"
            << roffText(command.summary) << "\n";
        for (const OptionSpec& option : command.options) {
            writeManOption(out, option.name, option.valueName, option.help);
        }
        writeManOption(out, "help", "", "the command's options");
    }
    // The exit statuses print the values of the three exit-code constants, so the page always
    // matches them.
    out << ".SH \"EXIT STATUS\"\n"
           ".TP\n.B "
        << kExitOk
        << "\nsuccess\n"
           ".TP\n.B "
        << kExitDataError
        << "\nthe data or the analysis failed (the message says why)\n"
           ".TP\n.B "
        << kExitUsageError
        << "\nan unknown command or option, or a missing or bad argument\n"
           ".SH EXAMPLES\n"
           ".nf\n"
           "zavi weibull example.DAT \\-\\-confidence 90\n"
           "zavi weibull data.csv \\-\\-gamma auto \\-\\-weighted \\-\\-format json\n"
           "zavi render weibull example.DAT \\-\\-out paper.pdf\n"
           ".fi\n"
           ".SH \"SEE ALSO\"\n"
           ".B zavi\\-menu\n"
           "starts the chapter menu of the ZAVI programs.\n";
}

void writeBashCompletion(std::ostream& out, std::span<const Command> commands) {
    // The words that may come at each position before a command is complete, keyed by the
    // words already typed: "1:" -> first words, "2:render" -> second words after "render".
    std::map<std::string, std::set<std::string>> nextWords;
    // For {"dist", "exp"}, "dist" goes under "1:" and "exp" under "2:dist"; the set removes
    // duplicate words and keeps them sorted.
    for (const Command& command : commands) {
        std::string typed;
        for (std::size_t i = 0; i < command.words.size(); ++i) {
            nextWords[std::to_string(i + 1) + ":" + typed].insert(std::string(command.words[i]));
            typed += (typed.empty() ? "" : " ") + std::string(command.words[i]);
        }
    }
    nextWords["1:"].insert("--help");

    // Longer commands first, as the tool matches the longest command.
    std::vector<const Command*> byLength;
    for (const Command& command : commands) {
        byLength.push_back(&command);
    }
    // stable_sort keeps the table order among commands with the same number of words.
    std::stable_sort(byLength.begin(), byLength.end(), [](const Command* a, const Command* b) {
        return a->words.size() > b->words.size();
    });

    out << "# bash completion for zavi, written by `zavi --bash-completion` from its option "
           "tables.\n"
           "_zavi() {\n"
           "    local cur=${COMP_WORDS[COMP_CWORD]} prev=\n"
           "    (( COMP_CWORD > 0 )) && prev=${COMP_WORDS[COMP_CWORD-1]}\n"
           "    # --name=value: bash splits at the equals sign.\n"
           "    if [[ $cur == = ]]; then\n"
           "        prev=${COMP_WORDS[COMP_CWORD-1]} cur=\n"
           "    elif [[ $prev == = ]] && (( COMP_CWORD > 1 )); then\n"
           "        prev=${COMP_WORDS[COMP_CWORD-2]}\n"
           "    fi\n"
           "    local command= files=no values= options=\n";
    bool first = true;
    for (const Command* command : byLength) {
        // A command counts as typed only when the cursor is past all its words. With the cursor
        // still on "exp" in "zavi mle exp", COMP_CWORD is 2, not above 2, so the command word
        // itself is still being completed.
        out << (first ? "    if" : "    elif") << " (( COMP_CWORD > " << command->words.size()
            << " ))";
        for (std::size_t i = 0; i < command->words.size(); ++i) {
            out << " && [[ ${COMP_WORDS[" << i + 1 << "]} == " << shellQuoted(command->words[i])
                << " ]]";
        }
        out << "; then\n        command=" << shellQuoted(commandName(*command)) << "\n";
        first = false;
    }
    // The if chain is closed only when at least one command opened it.
    if (!first) {
        out << "    fi\n";
    }
    // Until a command is complete, the words typed so far, joined by spaces, are matched against
    // the keys of nextWords; for example, "2:mle" offers exp and weibull.
    out << "    if [[ -z $command ]]; then\n"
           "        local typed=\"${COMP_WORDS[*]:1:COMP_CWORD-1}\"\n"
           "        case \"$COMP_CWORD:$typed\" in\n";
    for (const auto& [typed, words] : nextWords) {
        std::string list;
        for (const std::string& word : words) {
            list += (list.empty() ? "" : " ") + word;
        }
        out << "            " << shellQuoted(typed) << ") values=" << shellQuoted(list) << " ;;\n";
    }
    out << "        esac\n"
           "        mapfile -t COMPREPLY < <(compgen -W \"$values\" -- \"$cur\")\n"
           "        return 0\n"
           "    fi\n"
           "    case $command in\n";
    for (const Command& command : commands) {
        out << "        " << shellQuoted(commandName(command)) << ")\n";
        std::string optionList;
        std::string typedValues;  // options whose value is typed: nothing to offer
        out << "            case $prev in\n";
        // For each option: listed choices complete the value at once, file placeholders ask for
        // file names, and other options with a value return with nothing because the value is
        // typed. Options without a value only join the option list.
        for (const OptionSpec& option : command.options) {
            const std::string flag = "--" + std::string(option.name);
            optionList += flag + " ";
            if (option.valueName.empty()) {
                continue;
            }
            const std::vector<std::string> choices = valueChoices(option.valueName);
            if (!choices.empty()) {
                std::string list;
                for (const std::string& choice : choices) {
                    list += (list.empty() ? "" : " ") + choice;
                }
                out << "                " << shellQuoted(flag)
                    << ") mapfile -t COMPREPLY < <(compgen -W " << shellQuoted(list)
                    << " -- \"$cur\"); return 0 ;;\n";
            } else if (namesFile(option.valueName)) {
                out << "                " << shellQuoted(flag) << ") files=yes ;;\n";
            } else {
                typedValues += (typedValues.empty() ? "" : "|") + shellQuoted(flag);
            }
        }
        // The flags with typed values form one case pattern joined by '|', such as '--cl'|'--b'.
        if (!typedValues.empty()) {
            out << "                " << typedValues << ") return 0 ;;\n";
        }
        out << "            esac\n"
            << "            options=" << shellQuoted(optionList + "--help") << "\n";
        // A file argument is offered only while the current word does not start with '-', so
        // options can still be completed.
        if (namesFile(command.arguments)) {
            out << "            [[ $cur != -* ]] && files=yes\n";
        }
        std::string argumentChoices;
        for (const std::string& choice : valueChoices(command.arguments)) {
            argumentChoices += (argumentChoices.empty() ? "" : " ") + choice;
        }
        if (!argumentChoices.empty()) {
            out << "            values=" << shellQuoted(argumentChoices) << "\n";
        }
        out << "            ;;\n";
    }
    // File names take precedence, then options when the word starts with '-', then the command's
    // argument choices or the next command words.
    out << "    esac\n"
           "    if [[ $files == yes ]]; then\n"
           "        compopt -o filenames 2>/dev/null\n"
           "        mapfile -t COMPREPLY < <(compgen -f -- \"$cur\")\n"
           "    elif [[ $cur == -* ]]; then\n"
           "        mapfile -t COMPREPLY < <(compgen -W \"$options\" -- \"$cur\")\n"
           "    elif [[ -n $values ]]; then\n"
           "        mapfile -t COMPREPLY < <(compgen -W \"$values\" -- \"$cur\")\n"
           "    fi\n"
           "    return 0\n"
           "}\n"
           "complete -F _zavi zavi\n";
}

}  // namespace zavi::cli
