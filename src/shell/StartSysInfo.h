#pragma once

#include <QStringList>

namespace corvalith {

// Starts the first installed system-information program of the candidates, or says
// "System Information Is Unavailable At This Time".
void StartSysInfo(const QStringList& candidates);
void StartSysInfo();

} // namespace corvalith
