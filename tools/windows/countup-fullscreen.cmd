@rem Starts countup with its window filling the whole monitor.
@start "" "%~dp0countup.exe" --fullscreen
