@rem Runs the program that WINE_RUN_PROGRAM names with this file's arguments, waits for it
@rem (a batch file waits for windowed programs too) and writes its exit code to the file that
@rem WINE_RUN_STATUS names. The redirection stands first, as "0>" would redirect handle 0.
@"%WINE_RUN_PROGRAM%" %*
@>"%WINE_RUN_STATUS%" echo %ERRORLEVEL%
