<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>AccessibleText</name>
    <message>
        <source>Intensitätsdiagramm</source>
        <translation>Intensity diagram</translation>
    </message>
    <message>
        <source>Intensitätsverlauf</source>
        <translation>Intensity curve</translation>
    </message>
    <message>
        <source>Intensitätsverlauf über dem Beugungswinkel</source>
        <translation>Intensity curve over the diffraction angle</translation>
    </message>
    <message>
        <source>Übersicht der Einstellungen</source>
        <translation>Summary of the settings</translation>
    </message>
    <message>
        <source>Einheit Mikrometer</source>
        <translation>Unit micrometre</translation>
    </message>
    <message>
        <source>Lambda</source>
        <translation>Lambda</translation>
    </message>
    <message>
        <source>Winkel unter dem Mauszeiger in Grad</source>
        <translation>Angle under the mouse pointer in degrees</translation>
    </message>
    <message>
        <source>Relative Intensität unter dem Mauszeiger</source>
        <translation>Relative intensity under the mouse pointer</translation>
    </message>
    <message>
        <source>Beobachtungsschirm</source>
        <translation>Observation screen</translation>
    </message>
    <message>
        <source>Schirmbild</source>
        <translation>Screen pattern</translation>
    </message>
    <message>
        <source>Fortschritt der Spektrumsberechnung</source>
        <translation>Progress of the spectrum computation</translation>
    </message>
    <message>
        <source>Spektrum berechnen</source>
        <translation>Compute spectrum</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Gitterkonstante g</source>
        <translation>Grating constant g</translation>
    </message>
    <message>
        <source>Gitterkonstante in µm</source>
        <translation>Grating constant in µm</translation>
    </message>
    <message>
        <source>Spaltbreite b</source>
        <translation>Slit width b</translation>
    </message>
    <message>
        <source>Spaltbreite in µm</source>
        <translation>Slit width in µm</translation>
    </message>
    <message>
        <source>Anzahl der Spalte</source>
        <translation>Number of slits</translation>
    </message>
    <message>
        <source>Anzahl der Spalte N</source>
        <translation>Number of slits N</translation>
    </message>
    <message>
        <source>Wellenlänge</source>
        <translation>Wavelength</translation>
    </message>
    <message>
        <source>Einheit Nanometer</source>
        <translation>Unit nanometre</translation>
    </message>
    <message>
        <source>Farbe der Wellenlänge</source>
        <translation>Colour of the wavelength</translation>
    </message>
    <message>
        <source>Wellenlänge λ</source>
        <translation>Wavelength λ</translation>
    </message>
    <message>
        <source>Wellenlänge in nm</source>
        <translation>Wavelength in nm</translation>
    </message>
    <message>
        <source>Abdeckung: die Wellenlänge gilt nur für monochromatisches Licht</source>
        <translation>Cover: the wavelength applies to monochromatic light only</translation>
    </message>
    <message>
        <source>Trennlinie</source>
        <translation>Dividing line</translation>
    </message>
    <message>
        <source>Einzelspalt-Kurve</source>
        <translation>Single-slit curve</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>neu zeichnen</source>
        <translation>Redraw</translation>
    </message>
    <message>
        <source>Bilder in die Zwischenablage kopieren</source>
        <translation>Copy the pictures to the clipboard</translation>
    </message>
    <message>
        <source>Ende</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Lichtquelle</source>
        <translation>Light source</translation>
    </message>
    <message>
        <source>monochromatisches Licht</source>
        <translation>Monochromatic light</translation>
    </message>
    <message>
        <source>weißes Licht</source>
        <translation>White light</translation>
    </message>
    <message>
        <source>Spektralröhren</source>
        <translation>Spectral lamps</translation>
    </message>
    <message>
        <source>Infoseite</source>
        <translation>Info page</translation>
    </message>
    <message>
        <source>Infoseite, mit den Pfeiltasten rollbar</source>
        <translation>Info page, scrolls with the arrow keys</translation>
    </message>
    <message>
        <source>Erklärung der Intensitätsformel und Tabellen der Spektrallinien</source>
        <translation>Explanation of the intensity formula and tables of the spectral lines</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Lehrprogramm Gitterbeugung</source>
        <translation>Grating diffraction tutor</translation>
    </message>
    <message>
        <source>für monochromatisches Licht, λ = %1 nm</source>
        <translation>for monochromatic light, λ = %1 nm</translation>
    </message>
    <message>
        <source>für weißes Licht</source>
        <translation>for white light</translation>
    </message>
    <message>
        <source>für die Spektrallinien von %1</source>
        <translation>for the spectral lines of %1</translation>
    </message>
    <message>
        <source>Gitterkonstante %1 µm</source>
        <translation>Grating constant %1 µm</translation>
    </message>
    <message>
        <source>Spaltbreite %1 µm</source>
        <translation>Slit width %1 µm</translation>
    </message>
    <message>
        <source>Wellenlänge λ = %1 nm</source>
        <translation>Wavelength λ = %1 nm</translation>
    </message>
    <message>
        <source>Lichtquelle monochromatisch</source>
        <translation>Light source monochromatic</translation>
    </message>
    <message>
        <source>Licht: weiß</source>
        <translation>Light: white</translation>
    </message>
    <message>
        <source>Lichtquelle weiß, von 390 nm bis 740 nm</source>
        <translation>Light source white, from 390 nm to 740 nm</translation>
    </message>
    <message>
        <source>Licht: Linienspektrum</source>
        <translation>Light: line spectrum</translation>
    </message>
    <message>
        <source>Lichtquelle %1</source>
        <translation>Light source %1</translation>
    </message>
    <message>
        <source>Intensitätsverlauf I(θ): noch keine Kurve gezeichnet</source>
        <translation>Intensity curve I(θ): no curve drawn yet</translation>
    </message>
    <message>
        <source>Intensitätsverlauf I(θ) %1</source>
        <translation>Intensity curve I(θ) %1</translation>
    </message>
    <message>
        <source>, gezeichnet als Kurven für 390 nm und 740 nm</source>
        <translation>, drawn as the curves for 390 nm and 740 nm</translation>
    </message>
    <message>
        <source>, mit Einzelspalt-Kurve</source>
        <translation>, with single-slit curve</translation>
    </message>
    <message>
        <source>Schirmbild des Interferenzmusters %1</source>
        <translation>Interference pattern on the screen %1</translation>
    </message>
    <message>
        <source>Schirmbild schwarz: das Spektrum wird mit „Spektrum berechnen“ berechnet</source>
        <translation>Screen black: “Compute spectrum” computes the spectrum</translation>
    </message>
    <message>
        <source>Schirmbild schwarz: kein Interferenzmuster angezeigt</source>
        <translation>Screen black: no interference pattern shown</translation>
    </message>
    <message>
        <source>Infoseite als Text, zeilenweise mit den Pfeiltasten</source>
        <translation>Info page as text, line by line with the arrow keys</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>Infoseite rollen</source>
        <translation>Scroll the info page</translation>
    </message>
    <message>
        <source>Infobild</source>
        <translation>Info picture</translation>
    </message>
    <message>
        <source>Spektralröhre %1</source>
        <translation>%1 spectral lamp</translation>
    </message>
    <message>
        <source>für die Spektrallinien einer unbekannten Lampe</source>
        <translation>for the spectral lines of an unknown lamp</translation>
    </message>
</context>
<context>
    <name>ColourWord</name>
    <message>
        <source>rot</source>
        <translation>red</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>orange</translation>
    </message>
    <message>
        <source>gelb</source>
        <translation>yellow</translation>
    </message>
    <message>
        <source>grün</source>
        <translation>green</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>cyan</translation>
    </message>
    <message>
        <source>blau</source>
        <translation>blue</translation>
    </message>
    <message>
        <source>violett</source>
        <translation>violet</translation>
    </message>
    <message>
        <source>purpur</source>
        <translation>purple</translation>
    </message>
    <message>
        <source>schwarz</source>
        <translation>black</translation>
    </message>
    <message>
        <source>weiß</source>
        <translation>white</translation>
    </message>
    <message>
        <source>dunkelgrau</source>
        <translation>dark grey</translation>
    </message>
    <message>
        <source>grau</source>
        <translation>grey</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>dark </translation>
    </message>
    <message>
        <source>hell</source>
        <translation>light </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>„%1“ kann nicht geschrieben werden: %2</source>
        <translation>cannot write “%1”: %2</translation>
    </message>
    <message>
        <source>%1 bis %2%3 in Schritten von %4</source>
        <translation>%1 to %2%3 in steps of %4</translation>
    </message>
    <message>
        <source>ganze Zahlen von %1 bis %2%3</source>
        <translation>whole numbers from %1 to %2%3</translation>
    </message>
    <message>
        <source>Beugung und Interferenz am Gitter</source>
        <translation>Diffraction and Interference at a Grating</translation>
    </message>
    <message>
        <source>Lichtquelle: %1.</source>
        <translation>Light source: %1.</translation>
    </message>
    <message>
        <source>Quelle</source>
        <translation>source</translation>
    </message>
    <message>
        <source>Gitterkonstante g in µm, %1.</source>
        <translation>Grating constant g in µm, %1.</translation>
    </message>
    <message>
        <source>Spaltbreite b in µm, %1.</source>
        <translation>Slit width b in µm, %1.</translation>
    </message>
    <message>
        <source>Wellenlänge λ in nm, %1.</source>
        <translation>Wavelength λ in nm, %1.</translation>
    </message>
    <message>
        <source>Anzahl der Spalte N, %1.</source>
        <translation>Number of slits N, %1.</translation>
    </message>
    <message>
        <source>Die Einzelspalt-Kurve einblenden.</source>
        <translation>Show the single-slit curve.</translation>
    </message>
    <message>
        <source>Das Bild (Diagramm und Schirmbild) als PNG schreiben, ohne Fenster, und beenden.</source>
        <translation>Write the picture (plot and screen pattern) as PNG, without a window, and exit.</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>file</translation>
    </message>
    <message>
        <source>Sprache: de oder en.</source>
        <translation>Language: de or en.</translation>
    </message>
    <message>
        <source>Unerwartetes Argument „%1“.</source>
        <translation>Unexpected argument “%1”.</translation>
    </message>
    <message>
        <source>--source: „%1“ ist keine Lichtquelle; erlaubt: %2.</source>
        <translation>--source: “%1” is no light source; allowed: %2.</translation>
    </message>
    <message>
        <source>--%1: „%2“ ist nicht erlaubt; erlaubt: %3.</source>
        <translation>--%1: “%2” is not allowed; allowed: %3.</translation>
    </message>
    <message>
        <source>--export: ein Dateiname ist nötig.</source>
        <translation>--export: a file name is needed.</translation>
    </message>
    <message>
        <source>Die gezeichneten Kurven als CSV-Tabelle schreiben, ohne Fenster, und beenden.</source>
        <translation>Write the drawn curves as a CSV table, without a window, and quit.</translation>
    </message>
    <message>
        <source>Zweite Wellenlänge λ₂ in nm, %1.</source>
        <translation>Second wavelength λ₂ in nm, %1.</translation>
    </message>
    <message>
        <source>Beamerdarstellung: dicke Kurven, große Schrift.</source>
        <translation>Projector view: thick curves, large type.</translation>
    </message>
    <message>
        <source>--csv: ein Dateiname ist nötig.</source>
        <translation>--csv: a file name is needed.</translation>
    </message>
    <message>
        <source>--seed: „%1“ ist nicht erlaubt; erlaubt: ganze Zahlen von 0 bis %2.</source>
        <translation>--seed: “%1” is not allowed; allowed: whole numbers from 0 to %2.</translation>
    </message>
    <message>
        <source>Ordnungen anzeigen: die Hauptmaxima im Diagramm markieren.</source>
        <translation>Show orders: mark the principal maxima in the diagram.</translation>
    </message>
    <message>
        <source>Ein unbekanntes Gitter statt der Gitterkonstante: %1; nicht zusammen mit --source unknown.</source>
        <translation>An unknown grating instead of the grating constant: %1; not together with --source unknown.</translation>
    </message>
    <message>
        <source>Gitter</source>
        <translation>grating</translation>
    </message>
    <message>
        <source>Mit --source unknown oder --grating unknown: die Zahl, die die unbekannte Lampe oder das unbekannte Gitter wählt; dieselbe Zahl wählt überall dieselbe.</source>
        <translation>With --source unknown or --grating unknown: the number that chooses the unknown lamp or the unknown grating; the same number chooses the same everywhere.</translation>
    </message>
    <message>
        <source>--seed gilt nur mit --source unknown oder --grating unknown.</source>
        <translation>--seed applies only with --source unknown or --grating unknown.</translation>
    </message>
    <message>
        <source>--grating unknown geht nicht zusammen mit --source unknown: eine Unbekannte zur Zeit.</source>
        <translation>--grating unknown does not go with --source unknown: one unknown at a time.</translation>
    </message>
    <message>
        <source>Schirm mit Lineal im Abstand e in cm, %1.</source>
        <translation>Screen with a ruler at distance e in cm, %1.</translation>
    </message>
    <message>
        <source>Die Adresse der Seite (http:// oder https://), mit der „Link kopieren“ und „QR-Code zeigen“ den Link bilden; ohne sie gilt die Umgebungsvariable %1.</source>
        <translation>The page&apos;s address (http:// or https://) with which “Copy link” and “Show QR code” make the link; without it the environment variable %1 applies.</translation>
    </message>
    <message>
        <source>%1: „%2“ ist keine Adresse einer Seite; erlaubt: http:// oder https:// mit Rechnername, ohne Leerzeichen.</source>
        <translation>%1: &quot;%2&quot; is not the address of a page; allowed: http:// or https:// with a host name, without spaces.</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>%1: ein</source>
        <translation>%1: on</translation>
    </message>
    <message>
        <source>%1: aus</source>
        <translation>%1: off</translation>
    </message>
    <message>
        <source>Messen ein</source>
        <translation>Measuring on</translation>
    </message>
    <message>
        <source>Messen aus</source>
        <translation>Measuring off</translation>
    </message>
    <message>
        <source>Unbekannte Lampe gewählt</source>
        <translation>Unknown lamp chosen</translation>
    </message>
    <message>
        <source>Bild speichern…</source>
        <translation>Save picture…</translation>
    </message>
    <message>
        <source>Ordnungen anzeigen</source>
        <translation>Show orders</translation>
    </message>
    <message>
        <source>Messen</source>
        <translation>Measure</translation>
    </message>
    <message>
        <source>Unbekannte Lampe</source>
        <translation>Unknown lamp</translation>
    </message>
    <message>
        <source>Auflösen</source>
        <translation>Reveal</translation>
    </message>
    <message>
        <source>Kurve festhalten</source>
        <translation>Hold curve</translation>
    </message>
    <message>
        <source>zweite Wellenlänge</source>
        <translation>Second wavelength</translation>
    </message>
    <message>
        <source>λ₂ um 1 nm länger</source>
        <translation>λ₂ 1 nm longer</translation>
    </message>
    <message>
        <source>λ₂ um 1 nm kürzer</source>
        <translation>λ₂ 1 nm shorter</translation>
    </message>
    <message>
        <source>Auflösungsvermögen</source>
        <translation>Resolving power</translation>
    </message>
    <message>
        <source>Beamerdarstellung</source>
        <translation>Projector view</translation>
    </message>
    <message>
        <source>Daten speichern (CSV)</source>
        <translation>Save data (CSV)</translation>
    </message>
    <message>
        <source>Link kopieren</source>
        <translation>Copy link</translation>
    </message>
    <message>
        <source>Bild kopieren</source>
        <translation>Copy picture</translation>
    </message>
    <message>
        <source>Tastenkürzel</source>
        <translation>Keyboard shortcuts</translation>
    </message>
    <message>
        <source>Strg+%1</source>
        <translation>Ctrl+%1</translation>
    </message>
    <message>
        <source>Zeigerdiagramm</source>
        <translation>Phasor diagram</translation>
    </message>
    <message>
        <source>Zeigerdiagramm kopieren</source>
        <translation>Copy phasor diagram</translation>
    </message>
    <message>
        <source>Kurve hören</source>
        <translation>Hear the curve</translation>
    </message>
    <message>
        <source>Kurve abspielen</source>
        <translation>Play the curve</translation>
    </message>
    <message>
        <source>Kurve von links nach rechts, ein Klick bei jedem der %1 Hauptmaxima</source>
        <translation>The curve from left to right, a click at each of the %1 principal maxima</translation>
    </message>
    <message>
        <source>Keine Tonausgabe verfügbar</source>
        <translation>No sound output available</translation>
    </message>
    <message>
        <source>Zeigerdiagramm speichern…</source>
        <translation>Save phasor diagram…</translation>
    </message>
    <message>
        <source>Intensität ×%1</source>
        <translation>Intensity ×%1</translation>
    </message>
    <message>
        <source>Lupe bei %1 Grad</source>
        <translation>Magnifier at %1 degrees</translation>
    </message>
    <message>
        <source>Lupe</source>
        <translation>Magnifier</translation>
    </message>
    <message>
        <source>Intensität ×2</source>
        <translation>Intensity ×2</translation>
    </message>
    <message>
        <source>Intensität ×5</source>
        <translation>Intensity ×5</translation>
    </message>
    <message>
        <source>Intensität ×10</source>
        <translation>Intensity ×10</translation>
    </message>
    <message>
        <source>Intensität ×100</source>
        <translation>Intensity ×100</translation>
    </message>
    <message>
        <source>Intensität logarithmisch</source>
        <translation>Intensity logarithmic</translation>
    </message>
    <message>
        <source>Intensität stufenweise vergrößern</source>
        <translation>Magnify intensity step by step</translation>
    </message>
    <message>
        <source>Unbekanntes Gitter gewählt</source>
        <translation>Unknown grating chosen</translation>
    </message>
    <message>
        <source>Unbekanntes Gitter</source>
        <translation>Unknown grating</translation>
    </message>
    <message>
        <source>Schirm</source>
        <translation>Screen</translation>
    </message>
    <message>
        <source>QR-Code zeigen</source>
        <translation>Show QR code</translation>
    </message>
</context>
<context>
    <name>CsvExport</name>
    <message>
        <source>Gitterbeugung</source>
        <translation>Grating diffraction</translation>
    </message>
    <message>
        <source>monochromatisch, λ = %1 nm</source>
        <translation>monochromatic, λ = %1 nm</translation>
    </message>
    <message>
        <source>weißes Licht, 390 nm bis 740 nm</source>
        <translation>white light, 390 nm to 740 nm</translation>
    </message>
    <message>
        <source>mit Einzelspalt-Kurve</source>
        <translation>with single-slit curve</translation>
    </message>
    <message>
        <source>I/I₀ Einzelspalt %1 nm</source>
        <translation>I/I₀ single slit %1 nm</translation>
    </message>
    <message>
        <source>I/I₀ %1 nm</source>
        <translation>I/I₀ %1 nm</translation>
    </message>
    <message>
        <source>Winkel in Grad</source>
        <translation>Angle in degrees</translation>
    </message>
    <message>
        <source>I/I₀ Summe</source>
        <translation>I/I₀ sum</translation>
    </message>
    <message>
        <source>Messprotokoll</source>
        <translation>Measurement log</translation>
    </message>
    <message>
        <source>Mittelwert λ in nm</source>
        <translation>Mean λ in nm</translation>
    </message>
    <message>
        <source>Standardabweichung in nm</source>
        <translation>Standard deviation in nm</translation>
    </message>
    <message>
        <source>unbekannte Lampe</source>
        <translation>unknown lamp</translation>
    </message>
    <message>
        <source>I/I₀ Linie %1</source>
        <translation>I/I₀ line %1</translation>
    </message>
    <message>
        <source>Mittelwert g in µm</source>
        <translation>Mean g in µm</translation>
    </message>
    <message>
        <source>Standardabweichung in µm</source>
        <translation>Standard deviation in µm</translation>
    </message>
    <message>
        <source>Linie %1 nm: Mittelwert λ in nm</source>
        <translation>Line %1 nm: mean λ in nm</translation>
    </message>
    <message>
        <source>Linie %1 nm: Standardabweichung in nm</source>
        <translation>Line %1 nm: standard deviation in nm</translation>
    </message>
    <message>
        <source>Steigung m der Geraden sin θ gegen k</source>
        <translation>Slope m of the straight line sin θ against k</translation>
    </message>
    <message>
        <source>Standardfehler von m</source>
        <translation>Standard error of m</translation>
    </message>
    <message>
        <source>g aus der Geraden in µm</source>
        <translation>g from the line in µm</translation>
    </message>
    <message>
        <source>Standardfehler g aus der Geraden in µm</source>
        <translation>Standard error of g from the line in µm</translation>
    </message>
    <message>
        <source>λ aus der Geraden in nm</source>
        <translation>λ from the straight line in nm</translation>
    </message>
    <message>
        <source>Standardfehler λ aus der Geraden in nm</source>
        <translation>Standard error of λ from the straight line in nm</translation>
    </message>
    <message>
        <source>x auf dem Schirm in cm (e = %1 cm)</source>
        <translation>x on the screen in cm (e = %1 cm)</translation>
    </message>
</context>
<context>
    <name>InfoPage</name>
    <message>
        <source>Intensität</source>
        <translation>Intensity</translation>
    </message>
    <message>
        <source>Anzahl der Spalte</source>
        <translation>Number of slits</translation>
    </message>
    <message>
        <source>Spaltbreite</source>
        <translation>Slit width</translation>
    </message>
    <message>
        <source>Spaltabstand (Gitterkonstante)</source>
        <translation>Slit spacing (grating constant)</translation>
    </message>
    <message>
        <source>Wellenlänge</source>
        <translation>Wavelength</translation>
    </message>
    <message>
        <source>Winkel zum Punkt auf dem Beobachtungsschirm</source>
        <translation>Angle to the point on the observation screen</translation>
    </message>
    <message>
        <source>mit</source>
        <translation>with</translation>
    </message>
    <message>
        <source>und</source>
        <translation>and</translation>
    </message>
    <message>
        <source>,</source>
        <comment>decimal separator of the wavelengths in the tables</comment>
        <translation>.</translation>
    </message>
    <message>
        <source>Wellenlänge (nm)</source>
        <translation>Wavelength (nm)</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>strong</translation>
    </message>
    <message>
        <source>mittel</source>
        <translation>medium</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>weak</translation>
    </message>
    <message>
        <source>sehr schwach</source>
        <translation>very weak</translation>
    </message>
    <message>
        <source>Beugung und Interferenz am Doppelspalt und am Gitter</source>
        <translation>Diffraction and Interference at the Double Slit and the Grating</translation>
    </message>
    <message>
        <source>Das Programm berechnet die Intensitätsverteilung des Lichts in einiger Entfernung hinter einem Mehrfachspalt (Gitter aus N gleichen Spalten) mit den folgenden Formeln:</source>
        <translation>The program computes the intensity distribution of the light at some distance behind a multiple slit (a grating of N equal slits) with the following formulas:</translation>
    </message>
    <message>
        <source>Die berechneten Intensitäten werden als Kurven gezeichnet; darunter wird die Interferenz­figur auf dem Beobachtungs­schirm dargestellt. Bei weißem Licht werden die Intensitäts­kurven für Blau (390 nm) und Rot (740 nm) gezeichnet; sie begrenzen das kontinuierliche Spektrum, das für den ganzen Schirm berechnet und angezeigt wird. Den Linienspektren der Spektral­lampen liegen die folgenden Tabellen zugrunde (Literatur: W. M. Haynes (Hrsg.), CRC Handbook of Chemistry and Physics, 97. Aufl., CRC Press, Boca Raton 2016, „Line Spectra of the Elements“).</source>
        <translation>The computed intensities are drawn as curves; below them the interference pattern on the observation screen is shown. For white light the intensity curves for blue (390 nm) and red (740 nm) are drawn; they bound the continuous spectrum, which is computed and shown for the whole screen. The line spectra of the spectral lamps are taken from the following tables (reference: W. M. Haynes (ed.), CRC Handbook of Chemistry and Physics, 97th ed., CRC Press, Boca Raton 2016, “Line Spectra of the Elements”).</translation>
    </message>
</context>
<context>
    <name>LampName</name>
    <message>
        <source>Wasserstoff</source>
        <translation>Hydrogen</translation>
    </message>
    <message>
        <source>Helium</source>
        <translation>Helium</translation>
    </message>
    <message>
        <source>Quecksilber</source>
        <translation>Mercury</translation>
    </message>
    <message>
        <source>Cadmium</source>
        <translation>Cadmium</translation>
    </message>
    <message>
        <source>Lithium</source>
        <translation>Lithium</translation>
    </message>
    <message>
        <source>Natrium</source>
        <translation>Sodium</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>%1: --lang erwartet „de“ oder „en“, nicht „%2“</source>
        <translation>%1: --lang expects &quot;de&quot; or &quot;en&quot;, not &quot;%2&quot;</translation>
    </message>
</context>
<context>
    <name>Measurement</name>
    <message>
        <source>links</source>
        <translation>left</translation>
    </message>
    <message>
        <source>rechts</source>
        <translation>right</translation>
    </message>
    <message>
        <source>%1. Ordnung %2</source>
        <translation>order %1 %2</translation>
    </message>
    <message>
        <source>%1 Grad, λ = %2 nm</source>
        <translation>%1 degrees, λ = %2 nm</translation>
    </message>
    <message>
        <source>θ links (°)</source>
        <translation>θ left (°)</translation>
    </message>
    <message>
        <source>θ rechts (°)</source>
        <translation>θ right (°)</translation>
    </message>
    <message>
        <source>Mittelwert θ (°)</source>
        <translation>mean θ (°)</translation>
    </message>
    <message>
        <source>λ = g · sin θ / k (nm)</source>
        <translation>λ = g · sin θ / k (nm)</translation>
    </message>
    <message>
        <source>Mittelwert λ = %1 nm ± %2 nm</source>
        <translation>mean λ = %1 nm ± %2 nm</translation>
    </message>
    <message>
        <source>Mittelwert λ = %1 nm</source>
        <translation>mean λ = %1 nm</translation>
    </message>
    <message>
        <source>%1 Grad, g = %2 µm</source>
        <translation>%1 degrees, g = %2 µm</translation>
    </message>
    <message>
        <source>g = k · λ / sin θ (µm)</source>
        <translation>g = k · λ / sin θ (µm)</translation>
    </message>
    <message>
        <source>Linien pro mm</source>
        <translation>Lines per mm</translation>
    </message>
    <message>
        <source>Linie (nm)</source>
        <translation>Line (nm)</translation>
    </message>
    <message>
        <source>Mittelwert g = %1 µm ± %2 µm</source>
        <translation>Mean g = %1 µm ± %2 µm</translation>
    </message>
    <message>
        <source>Mittelwert g = %1 µm</source>
        <translation>Mean g = %1 µm</translation>
    </message>
    <message>
        <source>%1 Linien pro mm</source>
        <translation>%1 lines per mm</translation>
    </message>
    <message>
        <source>Linie %1 nm: </source>
        <translation>Line %1 nm: </translation>
    </message>
    <message>
        <source>λ aus der Geraden = %1 nm</source>
        <translation>λ from the straight line = %1 nm</translation>
    </message>
    <message>
        <source>λ aus der Geraden = %1 nm ± %2 nm</source>
        <translation>λ from the straight line = %1 nm ± %2 nm</translation>
    </message>
    <message>
        <source>g aus der Geraden = %1 µm (%2 Linien pro mm)</source>
        <translation>g from the line = %1 µm (%2 lines per mm)</translation>
    </message>
    <message>
        <source>g aus der Geraden = %1 µm ± %2 µm (%3 Linien pro mm)</source>
        <translation>g from the line = %1 µm ± %2 µm (%3 lines per mm)</translation>
    </message>
    <message>
        <source>Gerade sin α gegen k</source>
        <translation>Straight line sin α against k</translation>
    </message>
    <message>
        <source>%1 durch %2 Punkte: Steigung m = %3; %4</source>
        <translation>%1 through %2 points: slope m = %3; %4</translation>
    </message>
    <message>
        <source>%1 durch %2 Punkte bei %3 Gitterkonstanten, je eine Gerade; %4</source>
        <translation>%1 through %2 points at %3 grating constants, one line each; %4</translation>
    </message>
</context>
<context>
    <name>MeasurementWindow</name>
    <message>
        <source>Messprotokoll</source>
        <translation>Measurement log</translation>
    </message>
    <message>
        <source>Zeile löschen</source>
        <translation>Delete row</translation>
    </message>
    <message>
        <source>Alle löschen</source>
        <translation>Clear all</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>off</translation>
    </message>
</context>
<context>
    <name>Phasors</name>
    <message>
        <source>Zeigerdiagramm</source>
        <translation>Phasor diagram</translation>
    </message>
    <message>
        <source>λ = %1 nm</source>
        <translation>λ = %1 nm</translation>
    </message>
    <message>
        <source>Phasendifferenz δ = %1°</source>
        <translation>Phase difference δ = %1°</translation>
    </message>
    <message>
        <source>Resultierende: %1 von %2 (Zeiger je Spalt %3)</source>
        <translation>Resultant: %1 of %2 (phasor per slit %3)</translation>
    </message>
    <message>
        <source>I/I₀ aus den Zeigern = %1</source>
        <translation>I/I₀ from the phasors = %1</translation>
    </message>
    <message>
        <source>I/I₀ der Kurve = %1</source>
        <translation>I/I₀ of the curve = %1</translation>
    </message>
    <message>
        <source>Tippen oder Eingabe: Spalte als Pfeile</source>
        <translation>Tap or Enter: slits as arrows</translation>
    </message>
    <message>
        <source>Tippen oder Eingabe: Spalte als Bögen</source>
        <translation>Tap or Enter: slits as arcs</translation>
    </message>
    <message>
        <source>%1, %2 Grad: %3 Zeiger, Phasendifferenz %4 Grad, Resultierende %5 von %3, relative Intensität %6</source>
        <translation>%1, %2 degrees: %3 phasors, phase difference %4 degrees, resultant %5 of %3, relative intensity %6</translation>
    </message>
    <message>
        <source>eine Linie der unbekannten Lampe</source>
        <translation>a line of the unknown lamp</translation>
    </message>
</context>
<context>
    <name>PlotBackground</name>
    <message>
        <source>Winkel (Grad)</source>
        <translation>Angle (deg)</translation>
    </message>
</context>
<context>
    <name>QrCode</name>
    <message>
        <source>Kein QR-Code: Die Adresse der Seite fehlt.</source>
        <translation>No QR code: the page&apos;s address is missing.</translation>
    </message>
    <message>
        <source>Beim Start mit --page-address URL angeben</source>
        <translation>Give it at the start with --page-address URL</translation>
    </message>
    <message>
        <source>oder in der Umgebungsvariablen GITTERBEUGUNG_PAGE_ADDRESS.</source>
        <translation>or in the environment variable GITTERBEUGUNG_PAGE_ADDRESS.</translation>
    </message>
    <message>
        <source>QR-Code des Links %1</source>
        <translation>QR code of the link %1</translation>
    </message>
    <message>
        <source>QR-Code</source>
        <translation>QR code</translation>
    </message>
</context>
<context>
    <name>Readout</name>
    <message>
        <source>1 Spalt</source>
        <translation>1 slit</translation>
    </message>
    <message>
        <source>%1 Spalte</source>
        <translation>%1 slits</translation>
    </message>
    <message>
        <source>monochrom.</source>
        <translation>monochromatic</translation>
    </message>
    <message>
        <source>: weiß</source>
        <translation>: white</translation>
    </message>
    <message>
        <source>: Linien</source>
        <translation>: lines</translation>
    </message>
</context>
<context>
    <name>Resolving</name>
    <message>
        <source>getrennt</source>
        <translation>resolved</translation>
    </message>
    <message>
        <source>nicht getrennt</source>
        <translation>not resolved</translation>
    </message>
    <message>
        <source>%1. Ordnung: R = k·N = %2</source>
        <translation>Order %1: R = k·N = %2</translation>
    </message>
    <message>
        <source>λ/Δλ = %1 – %2</source>
        <translation>λ/Δλ = %1 – %2</translation>
    </message>
</context>
<context>
    <name>Screen</name>
    <message>
        <source>Lineal nicht angelegt</source>
        <translation>Ruler not laid</translation>
    </message>
    <message>
        <source>Lineal von %1 cm bis %2 cm, Ablesung %3 cm</source>
        <translation>Ruler from %1 cm to %2 cm, reading %3 cm</translation>
    </message>
    <message>
        <source>Schirmabstand e = %1 cm</source>
        <translation>Screen distance e = %1 cm</translation>
    </message>
    <message>
        <source>Schirm</source>
        <translation>Screen</translation>
    </message>
    <message>
        <source>Ziehen: Lineal anlegen, Loslassen: ablesen. ←/→: ein Ende um 1 mm (Umschalt: 1 cm), Pos1/Ende: welches Ende.</source>
        <translation>Drag: lay the ruler, release: read it. ←/→: one end by 1 mm (Shift: 1 cm), Home/End: which end.</translation>
    </message>
    <message>
        <source>↑/↓: e um 1 cm, Bild↑/Bild↓: um 10 cm. Eingabe: ins Messprotokoll.</source>
        <translation>↑/↓: e by 1 cm, Page Up/Page Down: by 10 cm. Enter: into the measurement log.</translation>
    </message>
    <message>
        <source>„%1“ (%2) einschalten, um Ablesungen ins Messprotokoll zu übernehmen.</source>
        <translation>Switch on “%1” (%2) to take readings into the measurement log.</translation>
    </message>
    <message>
        <source>Schirm im Abstand e = %1 cm, Skala von −%2 cm bis %2 cm. %3</source>
        <translation>Screen at distance e = %1 cm, scale from −%2 cm to %2 cm. %3</translation>
    </message>
    <message>
        <source>Pfeiltasten: Anfang des Lineals</source>
        <translation>Arrow keys: the ruler&apos;s start</translation>
    </message>
    <message>
        <source>Pfeiltasten: Ende des Lineals</source>
        <translation>Arrow keys: the ruler&apos;s end</translation>
    </message>
</context>
<context>
    <name>ScreenMeasurement</name>
    <message>
        <source>gemessen</source>
        <translation>measured</translation>
    </message>
    <message>
        <source>Länge (cm)</source>
        <translation>length (cm)</translation>
    </message>
    <message>
        <source>λ = g · sin α / k (nm)</source>
        <translation>λ = g · sin α / k (nm)</translation>
    </message>
    <message>
        <source>λ ≈ g · s_k / (k · e) (nm)</source>
        <translation>λ ≈ g · s_k / (k · e) (nm)</translation>
    </message>
    <message>
        <source>Fehler der Näherung (%)</source>
        <translation>error of the approximation (%)</translation>
    </message>
    <message>
        <source>%1 = %2 cm bei e = %3 cm, %4. Ordnung: λ = %5 nm</source>
        <translation>%1 = %2 cm at e = %3 cm, order %4: λ = %5 nm</translation>
    </message>
    <message>
        <source>Das Lineal ist nicht angelegt.</source>
        <translation>The ruler is not laid.</translation>
    </message>
    <message>
        <source>Keines der Enden liegt an einem Maximum.</source>
        <translation>Neither end lies at a maximum.</translation>
    </message>
    <message>
        <source>Die Enden liegen nicht an der Mitte oder an den Maxima einer Ordnung links und rechts.</source>
        <translation>The ends lie neither at the centre nor at the maxima of one order left and right.</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>:/info.jpg</source>
        <comment>resource path of the info page picture in this language</comment>
        <translation>:/info_en.jpg</translation>
    </message>
    <message>
        <source>Übersicht, noch leer</source>
        <translation>Summary, still empty</translation>
    </message>
    <message>
        <source>Beugung und Interferenz am Gitter</source>
        <translation>Diffraction and Interference at a Grating</translation>
    </message>
    <message>
        <source>Spektrum berechnen</source>
        <translation>Compute spectrum</translation>
    </message>
    <message>
        <source>Gitterkonstante g </source>
        <translation>Grating constant g </translation>
    </message>
    <message>
        <source>Spaltbreite b</source>
        <translation>Slit width b</translation>
    </message>
    <message>
        <source>Anzahl der Spalte</source>
        <translation>Number of slits</translation>
    </message>
    <message>
        <source>Wellenlänge</source>
        <translation>Wavelength</translation>
    </message>
    <message>
        <source>Einzelspalt-Kurve</source>
        <translation>Single-slit curve</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>neu zeichnen</source>
        <translation>Redraw</translation>
    </message>
    <message>
        <source>Bilder --&gt; Zwischenablage</source>
        <translation>Pictures --&gt; Clipboard</translation>
    </message>
    <message>
        <source>Ende</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Lichtquelle</source>
        <translation>Light source</translation>
    </message>
    <message>
        <source>monochromatisch</source>
        <translation>monochromatic</translation>
    </message>
    <message>
        <source>weiß</source>
        <translation>white</translation>
    </message>
    <message>
        <source>Spektralröhren</source>
        <translation>Spectral lamps</translation>
    </message>
    <message>
        <source>Wasserstoff</source>
        <translation>Hydrogen</translation>
    </message>
    <message>
        <source>Quecksilber</source>
        <translation>Mercury</translation>
    </message>
    <message>
        <source>Lithium</source>
        <translation>Lithium</translation>
    </message>
    <message>
        <source>Helium</source>
        <translation>Helium</translation>
    </message>
    <message>
        <source>Cadmium</source>
        <translation>Cadmium</translation>
    </message>
    <message>
        <source>Natrium</source>
        <translation>Sodium</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Lehrprogramm Gitterbeugung</source>
        <translation>Grating diffraction tutor</translation>
    </message>
    <message>
        <source>Das Bild konnte nicht in die Zwischenablage kopiert werden.</source>
        <translation>The picture could not be copied to the clipboard.</translation>
    </message>
    <message>
        <source>Das Infobild konnte nicht gelesen werden. Die Infoseite wird ohne Bild angezeigt.</source>
        <translation>The info picture could not be read. The info page is shown without its picture.</translation>
    </message>
    <message>
        <source>:/background.png</source>
        <comment>resource path of the plot background in this language</comment>
        <translation>:/background_en.png</translation>
    </message>
    <message>
        <source>PNG-Bilder (*.png)</source>
        <translation>PNG pictures (*.png)</translation>
    </message>
    <message>
        <source>Das Bild konnte nicht als „%1“ gespeichert werden: %2</source>
        <translation>The picture could not be saved as “%1”: %2</translation>
    </message>
    <message>
        <source>Schirmbild gelöscht – Spektrum berechnen drücken</source>
        <translation>Screen cleared – press Compute spectrum</translation>
    </message>
    <message>
        <source>%1 Grad, relative Intensität %2</source>
        <translation>%1 degrees, relative intensity %2</translation>
    </message>
    <message>
        <source>%1 Grad, %2</source>
        <translation>%1 degrees, %2</translation>
    </message>
    <message>
        <source>Lichtquelle, %1 von %2</source>
        <translation>Light source, %1 of %2</translation>
    </message>
    <message>
        <source>Spektrum berechnet</source>
        <translation>Spectrum computed</translation>
    </message>
    <message>
        <source>Kurve neu gezeichnet</source>
        <translation>Curve redrawn</translation>
    </message>
    <message>
        <source>Bilder in die Zwischenablage kopiert</source>
        <translation>Pictures copied to the clipboard</translation>
    </message>
    <message>
        <source>CSV-Tabellen (*.csv)</source>
        <translation>CSV tables (*.csv)</translation>
    </message>
    <message>
        <source>Die Daten konnten nicht als „%1“ gespeichert werden: %2</source>
        <translation>The data could not be saved as “%1”: %2</translation>
    </message>
    <message>
        <source>Markierungen und Vergleichskurven</source>
        <translation>Marks and comparison curves</translation>
    </message>
    <message>
        <source>Bild in die Zwischenablage kopiert</source>
        <translation>Picture copied to the clipboard</translation>
    </message>
</context>
<context>
    <name>UnknownGrating</name>
    <message>
        <source>eine CD (Spurabstand 1,6 µm)</source>
        <translation>a CD (track pitch 1.6 µm)</translation>
    </message>
    <message>
        <source>ein Gitter mit 100 Linien pro mm</source>
        <translation>a grating of 100 lines per mm</translation>
    </message>
    <message>
        <source>ein Gitter mit 200 Linien pro mm</source>
        <translation>a grating of 200 lines per mm</translation>
    </message>
    <message>
        <source>ein Gitter mit 300 Linien pro mm</source>
        <translation>a grating of 300 lines per mm</translation>
    </message>
    <message>
        <source>ein Gitter mit 600 Linien pro mm</source>
        <translation>a grating of 600 lines per mm</translation>
    </message>
    <message>
        <source>Gitterkonstante unbekannt</source>
        <translation>Grating constant unknown</translation>
    </message>
    <message>
        <source>%1 Linien pro mm</source>
        <translation>%1 lines per mm</translation>
    </message>
    <message>
        <source>Das Gitter war: %1</source>
        <translation>The grating was: %1</translation>
    </message>
    <message>
        <source>g = %1 µm, %2</source>
        <translation>g = %1 µm, %2</translation>
    </message>
    <message>
        <source>%1. Ordnung: gemessen g = %2 µm</source>
        <translation>order %1: measured g = %2 µm</translation>
    </message>
    <message>
        <source>Keine Ordnung im Bild: eine kürzere Wellenlänge wählen</source>
        <translation>No order in view: choose a shorter wavelength</translation>
    </message>
</context>
<context>
    <name>UnknownLamp</name>
    <message>
        <source>unbekannt</source>
        <translation>unknown</translation>
    </message>
    <message>
        <source>Licht: Linienspektrum einer unbekannten Lampe</source>
        <translation>Light: line spectrum of an unknown lamp</translation>
    </message>
    <message>
        <source>Lichtquelle unbekannt</source>
        <translation>Light source unknown</translation>
    </message>
    <message>
        <source>Die Lampe war: %1</source>
        <translation>The lamp was: %1</translation>
    </message>
    <message>
        <source>gemessen %1 – Linie %2</source>
        <translation>measured %1 – line %2</translation>
    </message>
    <message>
        <source>Linien: %1</source>
        <translation>Lines: %1</translation>
    </message>
</context>
<context>
    <name>WebPage</name>
    <message>
        <source>Nicht verwendet, kein möglicher Wert: %1</source>
        <comment>preset-refused</comment>
        <translation>Not used, no possible value: %1</translation>
    </message>
    <message>
        <source>Das Programm konnte nicht geladen werden: die Datei gitterbeugung.wasm fehlt oder ist beschädigt. Bitte die Seite neu vom Server kopieren.</source>
        <comment>module-failed</comment>
        <translation>The program could not be loaded: the file gitterbeugung.wasm is missing or damaged. Please copy the page from the server again.</translation>
    </message>
    <message>
        <source>Der Browser erlaubt kein Bild in der Zwischenablage. Das Bild wird als gitter.png heruntergeladen.</source>
        <comment>clipboard-refused</comment>
        <translation>The browser does not allow a picture on the clipboard. The picture is downloaded as gitter.png.</translation>
    </message>
    <message>
        <source>Der Link zu dieser Einstellung ist in der Zwischenablage.</source>
        <comment>link-copied</comment>
        <translation>The link to this setting is on the clipboard.</translation>
    </message>
    <message>
        <source>Der Browser erlaubt keinen Text in der Zwischenablage. Der Link zu dieser Einstellung:</source>
        <comment>link-refused</comment>
        <translation>The browser does not allow text on the clipboard. The link to this setting:</translation>
    </message>
    <message>
        <source>Menü</source>
        <comment>menu</comment>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Schließen</source>
        <comment>close</comment>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>Zoom</name>
    <message>
        <source>Lupe ×%1</source>
        <translation>Magnifier ×%1</translation>
    </message>
</context>
</TS>
