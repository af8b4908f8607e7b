#pragma once

#include "ui/TextTable.h"

#include <QDateTime>
#include <QLocale>

namespace quorlen {

/// The report on a profile string, every line ended by CR LF. Any text will do as the profile: a
/// field that is missing or holds no number reads as 0.
QString profileReport(const QString& profile, bool microphone, const TextTable& texts);

/// The date line, the name line and a rule, which go at the head of a report.
QString nameBlock(const QString& name, QDate date, const QLocale& locale, const TextTable& texts);

/// The line at the top of a printed report, without a line end.
QString printHeader(const QDateTime& time, const QLocale& locale);

} // namespace quorlen
