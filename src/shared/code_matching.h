// How the quality database matches the parameter codes of its rows: the letter case and the
// blanks that pad a fixed-width column may or may not count, as its columns are declared.
#pragma once

namespace spc {

struct CodeMatching {
  bool any_case = true;  // "p" names the parameter "P".
  bool unpadded = true;  // "P " names the parameter "P".
};

// The matching of the open database, which is asked once for each connection; each way when
// none is open. Sends statements: not to be called while the rows of a statement are read.
CodeMatching CurrentCodeMatching();

}  // namespace spc
