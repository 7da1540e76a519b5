// The page's module has no main: the page calls its exported functions
// (web/exports.cpp) once its elements are there.
