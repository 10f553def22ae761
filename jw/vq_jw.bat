@echo off
REM ZEL-WOOD3 to Jw_cad
REM Hands a drawing written by ZEL-WOOD3 to Jw_cad (external transformation).
REM #jww
REM #cd
REM #hc ZEL-WOOD3 drawing to Jw_cad
REM #e
REM 1 floor plan, 2 foundation plan, 3 framing elevations, 4 echo-back.
if "%1"=="2" goto kiso
if "%1"=="3" goto jiku
if "%1"=="4" goto echo
copy /y "vqtojwf.dat" jwc_temp.txt > nul
goto end
:kiso
copy /y "vqtojwk.dat" jwc_temp.txt > nul
goto end
:jiku
copy /y "vqtojwj.dat" jwc_temp.txt > nul
goto end
:echo
copy /y "jwecho.txt" jwc_temp.txt > nul
:end
