@rem Starts countup with every screen filling the monitor.
@start "" "%~dp0countup.exe" --fullscreen
