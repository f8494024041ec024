#pragma once

// fwdemo's alert box: with the environment variable FWDEMO_SHOW_ALERT set,
// the first call in the running event loop shows an alert script with three
// buttons and writes the answer (33, 34 or 35) to standard output; every
// other call does nothing. Main thread only.
namespace NSFwdemo
{

void ShowDemoAlertOnce();

} // namespace NSFwdemo
