/*
 * Holds the program's English wording and hands it out by number. A constant list pairs indexes
 * with texts, SET_ENGLISH copies it into the table's own array, and the call operator reads single
 * entries back. Windows and report therefore depend on the numbers alone, and on the filling
 * having come first: a lookup made too early raises no error but yields an empty string. Gaps in
 * the numbering are normal.
 */
#include "ui/TextTable.h"

#include "platform/NumberedError.h"

namespace quorlen {

namespace {

/// Every other entry is empty. Blanks and spelling are as the user sees them and as reports store them.
constexpr std::pair<int, const char*> english[] = {
    {0, "Quorlen 2.40 at your service..."},
    {1, "Start Test"},
    {2, "End Test"},
    {3, "Stop Calibration"},
    {4, "Recalibrate"},
    {5, "Show Profile"},
    {6, "Reports"},
    {7, "Quit"},
    {8, "Mute"},
    {9, "System Standby"},
    {10, "Truth"},
    {11, "Outsmart"},
    {12, "Truth / Excitement"},
    {13, "Subject is not sure"},
    {14, "High Excitement"},
    {15, "Avoidance/ Voice manipulation"},
    {16, "False Statement"},
    {17, "Inaccuracy"},
    {18, "Quorlen system -  profile report"},
    {19, "Not enough samples to analyze the profile."},
    {20, "The subject was not excited during the conversation."},
    {21, "The subject was excited in some parts of the conversation."},
    {22, "The subject was highly excited during the conversation."},
    {23, "The subject was not excited AT ALL during the conversation."},
    {24, "The subject was not stressed during the conversation."},
    {25, "The subject was stressed in some parts of the conversation."},
    {26, "The subject was highly stressed during the conversation."},
    {27, "The subject was not stressed AT ALL throughout the conversation."},
    {28, "The subject was confident in his words."},
    {29, "The subject was not confident in all his words."},
    {30, "The subject was uncertain about many things he said."},
    {32, "The subject outsmarted a few times."},
    {34, "The subject was relatively cynic during the conversation."},
    {36, "The subject outsmarted a lot during the conversation."},
    {38, "The subject manipulated his/ her voice a few times."},
    {40, "The subject manipulated his/ her voice a lot of times."},
    {42, "The subject manipulated his/her voice many times."},
    {44, "According to the results the subject spoke truth."},
    {51, ">> Suggested analysis:"},
    {52, "The subject tends to answer without thinking first."},
    {53, "The subject tends to think carefully while he speaks."},
    {55, "The subject was found reliable."},
    {56, "The subject might exaggerate from time to time."},
    {70, "Open Report"},
    {71, "Save Report"},
    {72, "Print Report"},
    {73, "Erase File"},
    {74, "Report file was not found !"},
    {75, "Profile Reports System"},
    {76, "Choose the report file to open "},
    {77, "Choose the file name to save the report"},
    {78, "Files"},
    {82, "Quit"},
    {90, "&Cancel"},
    {91, "C&onfirm"},
    {92, "Close and return to the main screen"},
    {93, "Subject's name:"},
    {94, "Add subject's name to report"},
    {96, "Profile Reports (*.prf)|*.prf"},
    {100, "Calibrating..."},
    {105, "&Accept"},
    {107, "System Message"},
    {140, "About Quorlen..."},
    {141, "Version 2.40"},
    {142, "The first personal computerized system designed to verify truth."},
    {145, "EXTREME Excitement!"},
    {147, "HIGH STRESS"},
    {200, "> 'Excited' samples :"},
    {201, "> 'Stressed' samples :"},
    {202, "> 'Outsmarting' samples :"},
    {203, "> 'Uncertain' samples :"},
    {204, "> 'Voice Manipulation' samples :"},
    {206, "> 'Inaccuracy' samples :"},
    {207, "> 'False Statement' samples :"},
    {208, "> 'Intensive Thinking' samples :"},
    {210, "**  This subject probably has an extreme need to tell the truth."},
};

} // namespace

// Writes just the listed indexes and clears nothing, so a second call gives the same table again.
// The list is sparse: after 30 comes 32, and entry 31 keeps whatever it held, which is empty in a
// new table.
void TextTable::SET_ENGLISH()
{
    // The array access here is unchecked, so a new index in the list must stay within 0 to 400. If
    // an index were listed twice, the later text would win.
    for (const auto& [index, text] : english)
        m_entries[index] = text;
}

QString TextTable::operator()(int index) const
{
    // std::ssize gives the length as a signed number, which compares with an int without
    // conversion. Index 400 is the last one accepted; -1 and 401 both throw before the array is
    // touched.
    if (index < 0 || index >= std::ssize(m_entries))
        throw NumberedError(ErrorNumber::SubscriptOutOfRange);
    // The result is a QString of the caller's own. Qt shares the characters until one side
    // changes, so the copy is cheap, and refilling the table later does not alter it.
    return m_entries[index];
}

} // namespace quorlen
