@echo off
REM Jw_cad to ZEL-WOOD3
REM Hands the drawing chosen in Jw_cad to ZEL-WOOD3, which reads it with
REM its command of reading a Jw_cad file.
REM #jww
REM #cd
REM #hc Jw_cad drawing to ZEL-WOOD3
REM #e
copy /y jwc_temp.txt "jwtovq.vqj" > nul
