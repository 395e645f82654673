/* A shared library with an export, but not the one that makes a plug-in. */
int NotAPluginAnswer(void) {
    return 42;
}
