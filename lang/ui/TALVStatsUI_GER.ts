<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Agreement</name>
    <message>
        <source>The teams differ: A has %1 and %2, B has %3 and %4.</source>
        <translation>Die Teams unterscheiden sich: A hat %1 und %2, B hat %3 und %4.</translation>
    </message>
    <message>
        <source>The line-ups of %1 differ: A has %2, B has %3.</source>
        <translation>Die Aufstellungen von %1 unterscheiden sich: A hat %2, B hat %3.</translation>
    </message>
    <message>
        <source>One record is of a mixed-doubles game, the other is not.</source>
        <translation>Eine Aufzeichnung ist ein Mixed-Doubles-Spiel, die andere nicht.</translation>
    </message>
    <message>
        <source>Agreement between statisticians</source>
        <translation>Übereinstimmung der Statistiker</translation>
    </message>
    <message>
        <source>Teams</source>
        <translation>Teams</translation>
    </message>
    <message>
        <source>Stones compared</source>
        <translation>Verglichene Steine</translation>
    </message>
    <message>
        <source>Recorded only in A / only in B</source>
        <translation>Nur in A / nur in B erfasst</translation>
    </message>
    <message>
        <source>Task agreement</source>
        <translation>Übereinstimmung Aufgabe</translation>
    </message>
    <message>
        <source>Handle agreement</source>
        <translation>Übereinstimmung Handle</translation>
    </message>
    <message>
        <source>Points agreement</source>
        <translation>Übereinstimmung Punkte</translation>
    </message>
    <message>
        <source>Mean absolute points difference</source>
        <translation>Mittlere absolute Punktdifferenz</translation>
    </message>
    <message>
        <source>Weighted kappa of the points 0-4</source>
        <translation>Gewichtetes Kappa der Punkte 0-4</translation>
    </message>
    <message>
        <source>Pairs in the kappa</source>
        <translation>Paare im Kappa</translation>
    </message>
    <message>
        <source>Left out of the kappa</source>
        <translation>Nicht im Kappa</translation>
    </message>
    <message>
        <source>%1 without points, %2 not counted (7, 8), %3 with bonus points (5, 6)</source>
        <translation>%1 ohne Punkte, %2 nicht gezählt (7, 8), %3 mit Bonuspunkten (5, 6)</translation>
    </message>
    <message>
        <source>Percentages per player</source>
        <translation>Prozentwerte pro Spieler</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Team</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Disagreements (%1)</source>
        <translation>Abweichungen (%1)</translation>
    </message>
    <message>
        <source>End</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Stone</source>
        <translation>Stein</translation>
    </message>
    <message>
        <source>A task</source>
        <translation>A Aufgabe</translation>
    </message>
    <message>
        <source>A handle</source>
        <translation>A Handle</translation>
    </message>
    <message>
        <source>A points</source>
        <translation>A Punkte</translation>
    </message>
    <message>
        <source>B task</source>
        <translation>B Aufgabe</translation>
    </message>
    <message>
        <source>B handle</source>
        <translation>B Handle</translation>
    </message>
    <message>
        <source>B points</source>
        <translation>B Punkte</translation>
    </message>
</context>
<context>
    <name>AgreementDialog</name>
    <message>
        <source>Co&amp;mpare</source>
        <translation>&amp;Vergleichen</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <source>Percentages per player</source>
        <translation>Prozentwerte pro Spieler</translation>
    </message>
    <message>
        <source>Disagreements</source>
        <translation>Abweichungen</translation>
    </message>
    <message>
        <source>&amp;Disagreements</source>
        <translation>Abweich&amp;ungen</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Compare statisticians</source>
        <translation>Statistiker vergleichen</translation>
    </message>
    <message>
        <source>File of record A</source>
        <translation>Datei der Aufzeichnung A</translation>
    </message>
    <message>
        <source>File of record B</source>
        <translation>Datei der Aufzeichnung B</translation>
    </message>
    <message>
        <source>Bro&amp;wse…</source>
        <translation>Durch&amp;suchen…</translation>
    </message>
    <message>
        <source>Choose the file of record A</source>
        <translation>Datei der Aufzeichnung A wählen</translation>
    </message>
    <message>
        <source>Brows&amp;e…</source>
        <translation>Durchsuc&amp;hen…</translation>
    </message>
    <message>
        <source>Choose the file of record B</source>
        <translation>Datei der Aufzeichnung B wählen</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Vergleichen</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Meldung</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schliessen</translation>
    </message>
    <message>
        <source>Record &amp;A:</source>
        <translation>Aufzeichnung &amp;A:</translation>
    </message>
    <message>
        <source>Record &amp;B:</source>
        <translation>Aufzeichnung &amp;B:</translation>
    </message>
    <message>
        <source>&amp;Summary</source>
        <translation>&amp;Übersicht</translation>
    </message>
    <message>
        <source>&amp;Players</source>
        <translation>S&amp;pieler</translation>
    </message>
    <message>
        <source>Game files (*.cus *.cub)</source>
        <translation>Spieldateien (*.cus *.cub)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Choose a record of the game</source>
        <translation>Aufzeichnung des Spiels wählen</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>Kennzahl</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Choose the files of both records.</source>
        <translation>Wählen Sie die Dateien beider Aufzeichnungen.</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>&amp;Disagreements (%1)</source>
        <translation>Abweich&amp;ungen (%1)</translation>
    </message>
</context>
<context>
    <name>CAboutDialog</name>
    <message>
        <source>About HAVRIK Coach Tool</source>
        <translation>Über HAVRIK Coach Tool</translation>
    </message>
    <message>
        <source>&lt;p style=&apos;font-size:15pt; font-weight:600&apos;&gt;HAVRIK Coach Tool&lt;/p&gt;&lt;p&gt;Version %1&lt;/p&gt;&lt;p&gt;Records every stone of a curling game &amp;mdash; who threw it, the called shot, the rotation, how well it was made and where the stones came to rest &amp;mdash; and turns the records into percentages per player, position, team and shot, diagrams and house drawings. Keeps both teams&apos; thinking time, a stopwatch and time-outs.&lt;/p&gt;</source>
        <translation>&lt;p style=&apos;font-size:15pt; font-weight:600&apos;&gt;HAVRIK Coach Tool&lt;/p&gt;&lt;p&gt;Version %1&lt;/p&gt;&lt;p&gt;Erfasst jeden Stein eines Curlingspiels &amp;mdash; wer ihn gespielt hat, den angesagten Spielzug, die Rotation, wie gut er gelungen ist und wo die Steine liegen geblieben sind &amp;mdash; und macht daraus Prozentwerte pro Spieler, Position, Team und Spielzug, Diagramme und Hauszeichnungen. Führt die Denkzeit beider Teams, eine Stoppuhr und die Time-outs.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>CAnalysisDialog</name>
    <message>
        <source>&amp;Show</source>
        <translation>&amp;Anzeigen</translation>
    </message>
    <message>
        <source>Save &amp;image…</source>
        <translation>Bild &amp;speichern…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schliessen</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Auswahl</translation>
    </message>
    <message>
        <source>Plot</source>
        <translation>Darstellen</translation>
    </message>
    <message>
        <source>The &amp;target</source>
        <translation>Das &amp;Ziel</translation>
    </message>
    <message>
        <source>The &amp;broom</source>
        <translation>Den &amp;Besen</translation>
    </message>
    <message>
        <source>Where it came to &amp;rest</source>
        <translation>Wo er &amp;liegen blieb</translation>
    </message>
</context>
<context>
    <name>CCategoriesBrowser</name>
    <message>
        <source>Categories</source>
        <translation>Kategorien</translation>
    </message>
    <message>
        <source>New category</source>
        <translation>Neue Kategorie</translation>
    </message>
    <message>
        <source>Edit category</source>
        <translation>Kategorie bearbeiten</translation>
    </message>
</context>
<context>
    <name>CCategoryDialog</name>
    <message>
        <source>No c&amp;ompetition</source>
        <translation>Kei&amp;n Wettkampf</translation>
    </message>
    <message>
        <source>&amp;Category:</source>
        <translation>&amp;Kategorie:</translation>
    </message>
    <message>
        <source>Edit &amp;My Team…</source>
        <translation>&amp;Mein Team bearbeiten…</translation>
    </message>
    <message>
        <source>&amp;Import…</source>
        <translation>&amp;Importieren…</translation>
    </message>
    <message>
        <source>E&amp;xport…</source>
        <translation>E&amp;xportieren…</translation>
    </message>
    <message>
        <source>&amp;Reset to defaults…</source>
        <translation>&amp;Auf Standard zurücksetzen…</translation>
    </message>
    <message>
        <source>Competition category</source>
        <translation>Wettkampfkategorie</translation>
    </message>
    <message>
        <source>Choose the competition the game belongs to.</source>
        <translation>Wählen Sie den Wettkampf, zu dem das Spiel gehört.</translation>
    </message>
    <message>
        <source>New category</source>
        <translation>Neue Kategorie</translation>
    </message>
    <message>
        <source>Edit category</source>
        <translation>Kategorie bearbeiten</translation>
    </message>
</context>
<context>
    <name>CCommentDialog</name>
    <message>
        <source>&amp;Go to</source>
        <translation>&amp;Gehe zu</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schliessen</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Kommentare</translation>
    </message>
</context>
<context>
    <name>CCompetitionDialog</name>
    <message>
        <source>Stone &amp;A position:</source>
        <translation>Position von Stein &amp;A:</translation>
    </message>
    <message>
        <source>Competition</source>
        <translation>Wettkampf</translation>
    </message>
    <message>
        <source>Event, session, sheet, place and time of the game.</source>
        <translation>Anlass, Runde, Bahn, Ort und Zeit des Spiels.</translation>
    </message>
    <message>
        <source>&amp;Event:</source>
        <translation>A&amp;nlass:</translation>
    </message>
    <message>
        <source>Se&amp;ssion:</source>
        <translation>&amp;Runde:</translation>
    </message>
    <message>
        <source>S&amp;heet:</source>
        <translation>&amp;Bahn:</translation>
    </message>
    <message>
        <source>&amp;City:</source>
        <translation>&amp;Ort:</translation>
    </message>
    <message>
        <source>N&amp;umber of ends:</source>
        <translation>Anzahl &amp;Ends:</translation>
    </message>
    <message>
        <source>&amp;Date and start:</source>
        <translation>&amp;Datum und Beginn:</translation>
    </message>
    <message>
        <source>session</source>
        <translation>Runde</translation>
    </message>
    <message>
        <source>sheet</source>
        <translation>Bahn</translation>
    </message>
    <message>
        <source>New %1</source>
        <translation>Neue %1</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>%1 bearbeiten</translation>
    </message>
    <message>
        <source>New event</source>
        <translation>Neuer Anlass</translation>
    </message>
    <message>
        <source>Edit event</source>
        <translation>Anlass bearbeiten</translation>
    </message>
    <message>
        <source>Ask before the &amp;last stone switches</source>
        <translation>&amp;Fragen, bevor der letzte Stein wechselt</translation>
    </message>
</context>
<context>
    <name>CDiagramChart</name>
    <message>
        <source>Diagram</source>
        <translation>Diagramm</translation>
    </message>
</context>
<context>
    <name>CDiagramDialog</name>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chliessen</translation>
    </message>
    <message>
        <source>&amp;Teams</source>
        <translation>&amp;Teams</translation>
    </message>
    <message>
        <source>&amp;Save image…</source>
        <translation>Bild &amp;speichern…</translation>
    </message>
</context>
<context>
    <name>CEventsBrowser</name>
    <message>
        <source>New event</source>
        <translation>Neuer Anlass</translation>
    </message>
    <message>
        <source>Edit event</source>
        <translation>Anlass bearbeiten</translation>
    </message>
</context>
<context>
    <name>CGotoDialog</name>
    <message>
        <source>Go to end</source>
        <translation>Zu End springen</translation>
    </message>
    <message>
        <source>&amp;End:</source>
        <translation>&amp;End:</translation>
    </message>
</context>
<context>
    <name>CHandleDialog</name>
    <message>
        <source>Handles of the first colour</source>
        <translation>Griffe der ersten Farbe</translation>
    </message>
    <message>
        <source>Handles of the second colour</source>
        <translation>Griffe der zweiten Farbe</translation>
    </message>
    <message>
        <source>Stone colours</source>
        <translation>Steinfarben</translation>
    </message>
</context>
<context>
    <name>CLSFEDialog</name>
    <message>
        <source>Last stone in the first end</source>
        <translation>Letzter Stein im ersten End</translation>
    </message>
    <message>
        <source>Which team has the last stone in end 1?</source>
        <translation>Welches Team hat im End 1 den letzten Stein?</translation>
    </message>
</context>
<context>
    <name>CLateTeamDialog</name>
    <message>
        <source>Late team</source>
        <translation>Verspätetes Team</translation>
    </message>
    <message>
        <source>Which team was late?</source>
        <translation>Welches Team war zu spät?</translation>
    </message>
</context>
<context>
    <name>CLineScoreDialog</name>
    <message>
        <source>Team %1</source>
        <translation>Team %1</translation>
    </message>
    <message>
        <source>Line score</source>
        <translation>Spielverlauf</translation>
    </message>
    <message>
        <source>End efficiency</source>
        <translation>End-Effizienz</translation>
    </message>
    <message>
        <source>Length of the ends</source>
        <translation>Dauer der Ends</translation>
    </message>
    <message>
        <source>Pace of the teams</source>
        <translation>Spieltempo der Teams</translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <translation>K&amp;opieren</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Line score and efficiency</source>
        <translation>Spielverlauf und Effizienz</translation>
    </message>
    <message>
        <source>End &amp;efficiency</source>
        <translation>End-&amp;Effizienz</translation>
    </message>
    <message>
        <source>Length of the e&amp;nds</source>
        <translation>Dauer der E&amp;nds</translation>
    </message>
    <message>
        <source>&amp;Pace of the teams</source>
        <translation>S&amp;pieltempo der Teams</translation>
    </message>
    <message>
        <source>&amp;Line score</source>
        <translation>Spiel&amp;verlauf</translation>
    </message>
    <message>
        <source>Hammer</source>
        <translation>Hammer</translation>
    </message>
    <message>
        <source>Not counted</source>
        <translation>Nicht gezählt</translation>
    </message>
    <message>
        <source>Blank end</source>
        <translation>Leeres End</translation>
    </message>
    <message>
        <source>Extra end</source>
        <translation>Zusatzend</translation>
    </message>
    <message>
        <source>About the ends</source>
        <translation>Zu den Ends</translation>
    </message>
    <message>
        <source>Blank ends: %1</source>
        <translation>Leere Ends: %1</translation>
    </message>
</context>
<context>
    <name>CLineupDialog</name>
    <message>
        <source>The team plays with three players (the second sits out)</source>
        <translation>Das Team spielt zu dritt (der Second setzt aus)</translation>
    </message>
    <message>
        <source>Lead</source>
        <translation>Lead</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Second</translation>
    </message>
    <message>
        <source>Third</source>
        <translation>Third</translation>
    </message>
    <message>
        <source>Fourth</source>
        <translation>Fourth</translation>
    </message>
    <message>
        <source>Alternate</source>
        <translation>Ersatzspieler</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Skip</translation>
    </message>
    <message>
        <source>&amp;Rename player…</source>
        <translation>Spieler &amp;umbenennen…</translation>
    </message>
    <message>
        <source>Rename player</source>
        <translation>Spieler umbenennen</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
</context>
<context>
    <name>CLineupWizard</name>
    <message>
        <source>Line-up</source>
        <translation>Aufstellung</translation>
    </message>
</context>
<context>
    <name>CMISDialog</name>
    <message>
        <source>&amp;Go to this stone</source>
        <translation>&amp;Zu diesem Stein gehen</translation>
    </message>
    <message>
        <source>Most important shot</source>
        <translation>Wichtigster Stein</translation>
    </message>
    <message>
        <source>&amp;Text:</source>
        <translation>&amp;Text:</translation>
    </message>
    <message>
        <source>Stone:</source>
        <translation>Stein:</translation>
    </message>
</context>
<context>
    <name>CMixedDoublesDialog</name>
    <message>
        <source>&amp;Power play</source>
        <translation>&amp;Power Play</translation>
    </message>
    <message>
        <source>First thrower</source>
        <translation>Erster Spieler</translation>
    </message>
    <message>
        <source>Thrower</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Which team delivers first in this end?</source>
        <translation>Welches Team spielt in diesem End zuerst?</translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation>&amp;Links</translation>
    </message>
    <message>
        <source>&amp;Right</source>
        <translation>&amp;Rechts</translation>
    </message>
</context>
<context>
    <name>CNameNoteDialog</name>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>N&amp;ote:</source>
        <translation>N&amp;otiz:</translation>
    </message>
</context>
<context>
    <name>CPlayerDialog</name>
    <message>
        <source>Players of team %1</source>
        <translation>Spieler des Teams %1</translation>
    </message>
    <message>
        <source>New player</source>
        <translation>Neuer Spieler</translation>
    </message>
    <message>
        <source>Edit player</source>
        <translation>Spieler bearbeiten</translation>
    </message>
</context>
<context>
    <name>CPlayerEntryDialog</name>
    <message>
        <source>&amp;Skip</source>
        <translation>&amp;Skip</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>N&amp;umber:</source>
        <translation>N&amp;ummer:</translation>
    </message>
    <message>
        <source>N&amp;ote:</source>
        <translation>N&amp;otiz:</translation>
    </message>
</context>
<context>
    <name>CPlayerOrder</name>
    <message>
        <source>Player of this stone</source>
        <translation>Spieler dieses Steins</translation>
    </message>
    <message>
        <source>&amp;Player:</source>
        <translation>&amp;Spieler:</translation>
    </message>
</context>
<context>
    <name>CPlayersBrowser</name>
    <message>
        <source>New player</source>
        <translation>Neuer Spieler</translation>
    </message>
    <message>
        <source>Edit player</source>
        <translation>Spieler bearbeiten</translation>
    </message>
</context>
<context>
    <name>CPreferencesDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
</context>
<context>
    <name>CPrintPreviewDialog</name>
    <message>
        <source>The report could not be saved to the file %1.</source>
        <translation>Der Bericht konnte nicht in der Datei %1 gespeichert werden.</translation>
    </message>
    <message>
        <source>Export report as PDF</source>
        <translation>Bericht als PDF exportieren</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>PDF-Dokumente (*.pdf)</translation>
    </message>
    <message>
        <source>The pages could not be saved to the file %1.</source>
        <translation>Die Seiten konnten nicht in der Datei %1 gespeichert werden.</translation>
    </message>
    <message>
        <source>The pages could not be printed.</source>
        <translation>Die Seiten konnten nicht gedruckt werden.</translation>
    </message>
    <message>
        <source>Print preview</source>
        <translation>Druckvorschau</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Seiten</translation>
    </message>
</context>
<context>
    <name>CRegistryListBox</name>
    <message>
        <source>Ne&amp;w…</source>
        <translation>&amp;Neu…</translation>
    </message>
    <message>
        <source>&amp;Edit…</source>
        <translation>&amp;Bearbeiten…</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>C&amp;lear selection</source>
        <translation>Auswahl &amp;aufheben</translation>
    </message>
</context>
<context>
    <name>CResultDialog</name>
    <message>
        <source>Database</source>
        <translation>Datenbank</translation>
    </message>
</context>
<context>
    <name>CSetGameTimerDialog</name>
    <message>
        <source>Sa&amp;me time for both teams</source>
        <translation>&amp;Gleiche Zeit für beide Teams</translation>
    </message>
    <message>
        <source>Set game timer</source>
        <translation>Spielzeit einstellen</translation>
    </message>
    <message>
        <source>M&amp;inutes</source>
        <translation>M&amp;inuten</translation>
    </message>
    <message>
        <source>&amp;Seconds</source>
        <translation>&amp;Sekunden</translation>
    </message>
</context>
<context>
    <name>CSetupWizard</name>
    <message>
        <source>Game set-up</source>
        <translation>Spiel einrichten</translation>
    </message>
    <message>
        <source>Set up the game</source>
        <translation>Das Spiel einrichten</translation>
    </message>
    <message>
        <source>Describe the game before its first stone.</source>
        <translation>Beschreiben Sie das Spiel vor seinem ersten Stein.</translation>
    </message>
    <message>
        <source>The pages that follow ask for the competition, the two teams and their players, the colour of each team&apos;s stone handles, the team with the last stone in the first end and who records the game.

Every page can be opened alone later from the Game menu.</source>
        <translation>Die folgenden Seiten fragen nach dem Wettkampf, den beiden Teams und ihren Spielern, der Griff-Farbe der Steine jedes Teams, dem Team mit dem letzten Stein im ersten End und danach, wer das Spiel erfasst.

Jede Seite lässt sich später einzeln über das Menü Spiel öffnen.</translation>
    </message>
    <message>
        <source>The game is set up</source>
        <translation>Das Spiel ist eingerichtet</translation>
    </message>
    <message>
        <source>Every page is filled in.</source>
        <translation>Alle Seiten sind ausgefüllt.</translation>
    </message>
    <message>
        <source>Press Finish to keep these settings. The shot-entry form is then ready for the first stone.</source>
        <translation>Klicken Sie auf Abschliessen, um diese Einstellungen zu übernehmen. Danach ist das Erfassungsformular für den ersten Stein bereit.</translation>
    </message>
</context>
<context>
    <name>CSplash</name>
    <message>
        <source>Curling statistics</source>
        <translation>Curling-Statistik</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
</context>
<context>
    <name>CStatisticianDialog</name>
    <message>
        <source>Statistician</source>
        <translation>Statistiker</translation>
    </message>
    <message>
        <source>Who records this game?</source>
        <translation>Wer erfasst dieses Spiel?</translation>
    </message>
    <message>
        <source>&amp;First statistician:</source>
        <translation>&amp;Erster Statistiker:</translation>
    </message>
    <message>
        <source>&amp;Second statistician:</source>
        <translation>Zwei&amp;ter Statistiker:</translation>
    </message>
    <message>
        <source>New statistician</source>
        <translation>Neuer Statistiker</translation>
    </message>
    <message>
        <source>Edit statistician</source>
        <translation>Statistiker bearbeiten</translation>
    </message>
</context>
<context>
    <name>CStatsDialog</name>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chliessen</translation>
    </message>
    <message>
        <source>Change &amp;view</source>
        <translation>Ansicht &amp;wechseln</translation>
    </message>
    <message>
        <source>Copy vi&amp;sible</source>
        <translation>&amp;Sichtbares kopieren</translation>
    </message>
    <message>
        <source>Copy &amp;all</source>
        <translation>&amp;Alles kopieren</translation>
    </message>
    <message>
        <source>&amp;Expand all</source>
        <translation>Alle a&amp;ufklappen</translation>
    </message>
    <message>
        <source>Colla&amp;pse all</source>
        <translation>Alle &amp;zuklappen</translation>
    </message>
</context>
<context>
    <name>CSummaryWizard</name>
    <message>
        <source>Game summary</source>
        <translation>Spielzusammenfassung</translation>
    </message>
    <message>
        <source>Summary of the game</source>
        <translation>Zusammenfassung des Spiels</translation>
    </message>
    <message>
        <source>What mattered in this game.</source>
        <translation>Worauf es in diesem Spiel ankam.</translation>
    </message>
    <message>
        <source>Each of the next three pages holds one free text. Finish keeps them with the game; Cancel leaves the game as it was.</source>
        <translation>Jede der nächsten drei Seiten enthält einen freien Text. Abschliessen speichert sie mit dem Spiel; Abbrechen lässt das Spiel, wie es war.</translation>
    </message>
    <message>
        <source>Summary complete</source>
        <translation>Zusammenfassung vollständig</translation>
    </message>
    <message>
        <source>All three texts are written.</source>
        <translation>Alle drei Texte sind geschrieben.</translation>
    </message>
    <message>
        <source>Press Finish to keep the three texts with the game.</source>
        <translation>Klicken Sie auf Abschliessen, um die drei Texte mit dem Spiel zu speichern.</translation>
    </message>
</context>
<context>
    <name>CTALVGraphicsVIEW</name>
    <message>
        <source>Colour</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Choose colour…</source>
        <translation>Farbe wählen…</translation>
    </message>
    <message>
        <source>Reset colours</source>
        <translation>Farben zurücksetzen</translation>
    </message>
    <message>
        <source>Swap ring colours</source>
        <translation>Ringfarben tauschen</translation>
    </message>
    <message>
        <source>Out of play</source>
        <translation>Aus dem Spiel</translation>
    </message>
    <message>
        <source>Pick up</source>
        <translation>Aufnehmen</translation>
    </message>
    <message>
        <source>Go to its delivery</source>
        <translation>Zu seiner Abgabe gehen</translation>
    </message>
    <message>
        <source>Go back to the shot that last moved it</source>
        <translation>Zum Spielzug zurück, der ihn zuletzt bewegt hat</translation>
    </message>
    <message>
        <source>Show broom</source>
        <translation>Besen anzeigen</translation>
    </message>
    <message>
        <source>Show target</source>
        <translation>Ziel anzeigen</translation>
    </message>
    <message>
        <source>Save image…</source>
        <translation>Bild speichern…</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiss</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Darker</source>
        <translation>Dunkler</translation>
    </message>
    <message>
        <source>Lighter</source>
        <translation>Heller</translation>
    </message>
</context>
<context>
    <name>CTALVStatsView</name>
    <message>
        <source>In</source>
        <translation>In</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>Out</translation>
    </message>
    <message>
        <source>I i-o</source>
        <translation>I i-a</translation>
    </message>
    <message>
        <source>O i-o</source>
        <translation>O i-a</translation>
    </message>
    <message>
        <source>I o-i</source>
        <translation>I a-i</translation>
    </message>
    <message>
        <source>O o-i</source>
        <translation>O a-i</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Verwerfen</translation>
    </message>
</context>
<context>
    <name>CTagging</name>
    <message>
        <source>Video tagging</source>
        <translation>Videomarkierung</translation>
    </message>
    <message>
        <source>Delivery</source>
        <translation>Abgabe</translation>
    </message>
    <message>
        <source>Sweeping</source>
        <translation>Wischen</translation>
    </message>
    <message>
        <source>Line call</source>
        <translation>Linienansage</translation>
    </message>
    <message>
        <source>Strategy</source>
        <translation>Strategie</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>Höhepunkt</translation>
    </message>
    <message>
        <source>Key moment</source>
        <translation>Schlüsselmoment</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Gut</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>Schwach</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>Sequenz</translation>
    </message>
    <message>
        <source>Last tag set</source>
        <translation>Zuletzt gesetzte Markierung</translation>
    </message>
</context>
<context>
    <name>CTeamDialog</name>
    <message>
        <source>My Team plays in the &amp;second place</source>
        <translation>&amp;Mein Team spielt an zweiter Stelle</translation>
    </message>
    <message>
        <source>Teams</source>
        <translation>Teams</translation>
    </message>
    <message>
        <source>The two teams of the game and their codes.</source>
        <translation>Die beiden Teams des Spiels und ihre Kürzel.</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Team</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Kürzel</translation>
    </message>
    <message>
        <source>Team &amp;%1:</source>
        <translation>Team &amp;%1:</translation>
    </message>
    <message>
        <source>New team</source>
        <translation>Neues Team</translation>
    </message>
    <message>
        <source>Edit team</source>
        <translation>Team bearbeiten</translation>
    </message>
</context>
<context>
    <name>CTeamEntryDialog</name>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>&amp;Code:</source>
        <translation>&amp;Kürzel:</translation>
    </message>
    <message>
        <source>N&amp;ote:</source>
        <translation>N&amp;otiz:</translation>
    </message>
</context>
<context>
    <name>CTeamsBrowser</name>
    <message>
        <source>New team</source>
        <translation>Neues Team</translation>
    </message>
    <message>
        <source>Edit team</source>
        <translation>Team bearbeiten</translation>
    </message>
    <message>
        <source>Edit My Team</source>
        <translation>Mein Team bearbeiten</translation>
    </message>
</context>
<context>
    <name>CTimeoutDialog</name>
    <message>
        <source>Time-out</source>
        <translation>Time-out</translation>
    </message>
    <message>
        <source>&amp;Text:</source>
        <translation>&amp;Text:</translation>
    </message>
    <message>
        <source>Team:</source>
        <translation>Team:</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>End:</translation>
    </message>
    <message>
        <source>Stone:</source>
        <translation>Stein:</translation>
    </message>
</context>
<context>
    <name>CTournamentFirstGamePlayerDialog</name>
    <message>
        <source>Players of the followed team</source>
        <translation>Spieler des ausgewerteten Teams</translation>
    </message>
    <message>
        <source>The tournament&apos;s players by position:</source>
        <translation>Die Spieler des Turniers nach Position:</translation>
    </message>
    <message>
        <source>Name of player %1</source>
        <translation>Name von Spieler %1</translation>
    </message>
    <message>
        <source>Position of player %1</source>
        <translation>Position von Spieler %1</translation>
    </message>
</context>
<context>
    <name>CTournamentLineScoreDialog</name>
    <message>
        <source>Games of the team</source>
        <translation>Spiele des Teams</translation>
    </message>
    <message>
        <source>End efficiency</source>
        <translation>End-Effizienz</translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <translation>K&amp;opieren</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Line score and efficiency: %1</source>
        <translation>Spielverlauf und Effizienz: %1</translation>
    </message>
    <message>
        <source>&amp;Games of the team</source>
        <translation>Spie&amp;le des Teams</translation>
    </message>
    <message>
        <source>Left out:</source>
        <translation>Weggelassen:</translation>
    </message>
    <message>
        <source>Games left out</source>
        <translation>Weggelassene Spiele</translation>
    </message>
    <message>
        <source>End &amp;efficiency over all games</source>
        <translation>End-&amp;Effizienz über alle Spiele</translation>
    </message>
</context>
<context>
    <name>CTournamentPlayerDialog</name>
    <message>
        <source>Players of the followed team</source>
        <translation>Spieler des ausgewerteten Teams</translation>
    </message>
    <message>
        <source>Who of the tournament&apos;s players is each player of this game?</source>
        <translation>Welchem Spieler des Turniers entspricht jeder Spieler dieses Spiels?</translation>
    </message>
    <message>
        <source>Tournament player for %1</source>
        <translation>Turnierspieler für %1</translation>
    </message>
</context>
<context>
    <name>CTournamentStatsDialog</name>
    <message>
        <source>&amp;Add games…</source>
        <translation>Spiele &amp;hinzufügen…</translation>
    </message>
    <message>
        <source>&amp;Statistics</source>
        <translation>&amp;Statistik</translation>
    </message>
    <message>
        <source>&amp;Diagram</source>
        <translation>&amp;Diagramm</translation>
    </message>
    <message>
        <source>Games of the tournament</source>
        <translation>Spiele des Turniers</translation>
    </message>
    <message>
        <source>HAVRIK Coach Tool Files (*.cus *.cub *.cis)</source>
        <translation>HAVRIK Coach Tool Files (*.cus *.cub *.cis)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>Add games</source>
        <translation>Spiele hinzufügen</translation>
    </message>
    <message>
        <source>Adding games…</source>
        <translation>Spiele werden hinzugefügt…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Tournament statistics</source>
        <translation>Turnierstatistik</translation>
    </message>
    <message>
        <source>Tournament statistics: %1</source>
        <translation>Turnierstatistik: %1</translation>
    </message>
    <message>
        <source>&amp;Line score…</source>
        <translation>Spiel&amp;verlauf…</translation>
    </message>
    <message>
        <source>%1: %2 no longer plays in this game</source>
        <translation>%1: %2 spielt in diesem Spiel nicht mehr</translation>
    </message>
</context>
<context>
    <name>CTournamentTeamDialog</name>
    <message>
        <source>Followed team</source>
        <translation>Ausgewertetes Team</translation>
    </message>
    <message>
        <source>Which team does the tournament follow?</source>
        <translation>Welches Team wird im Turnier ausgewertet?</translation>
    </message>
    <message>
        <source>Team %1</source>
        <translation>Team %1</translation>
    </message>
</context>
<context>
    <name>CTypesDialog</name>
    <message>
        <source>&amp;Add to the list</source>
        <translation>Zur Liste &amp;hinzufügen</translation>
    </message>
</context>
<context>
    <name>CWizardEndMainDialog</name>
    <message>
        <source>A free text that stays with the game.</source>
        <translation>Ein freier Text, der beim Spiel bleibt.</translation>
    </message>
</context>
<context>
    <name>CWizardPropertySheet</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CoachReport</name>
    <message>
        <source>%1 : %2, not counted</source>
        <translation>%1 : %2, nicht gezählt</translation>
    </message>
    <message>
        <source>%1 scores %2</source>
        <translation>%1 erzielt %2</translation>
    </message>
    <message>
        <source>By position</source>
        <translation>Nach Position</translation>
    </message>
    <message>
        <source>By team: %1</source>
        <translation>Nach Team: %1</translation>
    </message>
    <message>
        <source>Coach&apos;s report</source>
        <translation>Trainerbericht</translation>
    </message>
    <message>
        <source>Diagram of percentages</source>
        <translation>Diagramm der Prozente</translation>
    </message>
    <message>
        <source>E: extra end</source>
        <translation>E: Zusatzend</translation>
    </message>
    <message>
        <source>End %1</source>
        <translation>End %1</translation>
    </message>
    <message>
        <source>Extra end %1</source>
        <translation>Zusatzend %1</translation>
    </message>
    <message>
        <source>End efficiency</source>
        <translation>End-Effizienz</translation>
    </message>
    <message>
        <source>End</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Final score</source>
        <translation>Schlussresultat</translation>
    </message>
    <message>
        <source>Line score</source>
        <translation>Spielverlauf</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>Score after end %1</source>
        <translation>Stand nach End %1</translation>
    </message>
    <message>
        <source>The diagram shows two ends or more.</source>
        <translation>Das Diagramm zeigt zwei oder mehr Ends.</translation>
    </message>
    <message>
        <source>The lie after each end</source>
        <translation>Die Lage nach jedem End</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>blank end</source>
        <translation>leeres End</translation>
    </message>
    <message>
        <source>X (grey): not counted (a score of 9 or more)</source>
        <translation>X (grau): nicht gezählt (Resultat 9 oder mehr)</translation>
    </message>
    <message>
        <source>hammer in the first end: %1</source>
        <translation>Hammer im ersten End: %1</translation>
    </message>
    <message>
        <source>hammer: %1</source>
        <translation>Hammer: %1</translation>
    </message>
    <message>
        <source>▲ in the corner: the hammer (last stone) of the end</source>
        <translation>▲ in der Ecke: der Hammer (letzter Stein) des Ends</translation>
    </message>
</context>
<context>
    <name>ConfigMenu</name>
    <message>
        <source>&amp;Configuration</source>
        <translation>&amp;Konfiguration</translation>
    </message>
    <message>
        <source>&amp;New category…</source>
        <translation>&amp;Neue Kategorie…</translation>
    </message>
    <message>
        <source>&amp;Delete category…</source>
        <translation>Kategorie &amp;löschen…</translation>
    </message>
    <message>
        <source>Edit &amp;My Team…</source>
        <translation>&amp;Mein Team bearbeiten…</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>&amp;Exportieren…</translation>
    </message>
    <message>
        <source>&amp;Import…</source>
        <translation>&amp;Importieren…</translation>
    </message>
    <message>
        <source>New category</source>
        <translation>Neue Kategorie</translation>
    </message>
</context>
<context>
    <name>ConfigurationPage</name>
    <message>
        <source>Please enter the name of the configuration file.</source>
        <translation>Bitte geben Sie den Namen der Konfigurationsdatei ein.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a configuration file.</source>
        <translation>%1 ist ein Ordner, keine Konfigurationsdatei.</translation>
    </message>
    <message>
        <source>The configuration file %1 does not exist. Use it anyway? It is created at the next start.</source>
        <translation>Die Konfigurationsdatei %1 existiert nicht. Trotzdem verwenden? Sie wird beim nächsten Start angelegt.</translation>
    </message>
</context>
<context>
    <name>ConfigurationPageWidget</name>
    <message>
        <source>&amp;Use a configuration file</source>
        <translation>&amp;Konfigurationsdatei verwenden</translation>
    </message>
    <message>
        <source>&amp;No configuration file</source>
        <translation>K&amp;eine Konfigurationsdatei</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Durchsuchen...</translation>
    </message>
    <message>
        <source>Remark types</source>
        <translation>Bemerkungstypen</translation>
    </message>
    <message>
        <source>Comment types</source>
        <translation>Kommentartypen</translation>
    </message>
    <message>
        <source>Configuration file</source>
        <translation>Konfigurationsdatei</translation>
    </message>
    <message>
        <source>Where the settings are kept</source>
        <translation>Wo die Einstellungen gespeichert werden</translation>
    </message>
    <message>
        <source>A changed configuration file is used from the next start of the program.</source>
        <translation>Eine geänderte Konfigurationsdatei wird ab dem nächsten Programmstart verwendet.</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfiguration</translation>
    </message>
    <message>
        <source>&amp;Settings are kept in:</source>
        <translation>Einstellungen werden &amp;gespeichert in:</translation>
    </message>
</context>
<context>
    <name>DatabaseOptionsDialog</name>
    <message>
        <source>&amp;Database link</source>
        <translation>&amp;Datenbankverknüpfung</translation>
    </message>
    <message>
        <source>Database options</source>
        <translation>Datenbankoptionen</translation>
    </message>
    <message>
        <source>Event identifier</source>
        <translation>Kennung des Anlasses</translation>
    </message>
    <message>
        <source>Session identifier</source>
        <translation>Kennung der Runde</translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation>Bahn</translation>
    </message>
    <message>
        <source>&amp;Event ID:</source>
        <translation>&amp;Anlass-ID:</translation>
    </message>
    <message>
        <source>&amp;Session ID:</source>
        <translation>&amp;Runden-ID:</translation>
    </message>
    <message>
        <source>S&amp;heet:</source>
        <translation>&amp;Bahn:</translation>
    </message>
    <message>
        <source>The event identifier must be a whole number from %1 to %2.</source>
        <translation>Die Kennung des Anlasses muss eine ganze Zahl von %1 bis %2 sein.</translation>
    </message>
    <message>
        <source>The session identifier must be a whole number from %1 to %2.</source>
        <translation>Die Kennung der Runde muss eine ganze Zahl von %1 bis %2 sein.</translation>
    </message>
    <message>
        <source>The database identifiers could not be saved in the settings.</source>
        <translation>Die Datenbankkennungen konnten nicht in den Einstellungen gespeichert werden.</translation>
    </message>
    <message>
        <source>The game has begun: its identifiers stay as they are and become the settings for the next game.</source>
        <translation>Das Spiel hat begonnen: Seine Kennungen bleiben, wie sie sind, und werden zu den Einstellungen für das nächste Spiel.</translation>
    </message>
</context>
<context>
    <name>GeneralPageWidget</name>
    <message>
        <source>Open the set-up wizard for a new game</source>
        <translation>Bei einem neuen Spiel den Einrichtungsassistenten öffnen</translation>
    </message>
    <message>
        <source>Open the summary wizard at the end of a game</source>
        <translation>Am Spielende den Assistenten für die Zusammenfassung öffnen</translation>
    </message>
    <message>
        <source>Show the warning of an incomplete entry</source>
        <translation>Warnung bei unvollständiger Eingabe anzeigen</translation>
    </message>
    <message>
        <source>Remind of the most important shot (MIS)</source>
        <translation>An den wichtigsten Stein erinnern (MIS)</translation>
    </message>
    <message>
        <source>Show the scoring guideline of the chosen task</source>
        <translation>Die Bewertungsrichtlinie der gewählten Aufgabe anzeigen</translation>
    </message>
    <message>
        <source>Allow bonus and super points</source>
        <translation>Bonus- und Superpunkte erlauben</translation>
    </message>
    <message>
        <source>Wheelchair curling</source>
        <translation>Rollstuhlcurling</translation>
    </message>
    <message>
        <source>Mixed doubles</source>
        <translation>Mixed Doubles</translation>
    </message>
    <message>
        <source>Ask who has the last stone (last-stone switch)</source>
        <translation>Fragen, wer den letzten Stein hat (Wechsel des letzten Steins)</translation>
    </message>
    <message>
        <source>Show percentages while the game is in progress</source>
        <translation>Prozentwerte während des Spiels anzeigen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
</context>
<context>
    <name>GraphicsPageWidget</name>
    <message>
        <source>House view</source>
        <translation>Hausansicht</translation>
    </message>
    <message>
        <source>Show the &amp;house view</source>
        <translation>Haus&amp;ansicht anzeigen</translation>
    </message>
    <message>
        <source>Show the &amp;target mark</source>
        <translation>&amp;Zielmarke anzeigen</translation>
    </message>
    <message>
        <source>Show the &amp;broom</source>
        <translation>&amp;Besen anzeigen</translation>
    </message>
    <message>
        <source>&amp;Rotate the sheet (third state: to the right)</source>
        <translation>Bahn &amp;drehen (dritter Zustand: nach rechts)</translation>
    </message>
    <message>
        <source>First end played &amp;up</source>
        <translation>Erstes End nach &amp;oben gespielt</translation>
    </message>
    <message>
        <source>First end played &amp;down</source>
        <translation>Erstes End nach &amp;unten gespielt</translation>
    </message>
    <message>
        <source>Sizes</source>
        <translation>Grössen</translation>
    </message>
    <message>
        <source>Stone size</source>
        <translation>Steingrösse</translation>
    </message>
    <message>
        <source>House size</source>
        <translation>Hausgrösse</translation>
    </message>
    <message>
        <source>Line of a moved stone</source>
        <translation>Linie eines bewegten Steins</translation>
    </message>
    <message>
        <source>Mixed doubles: position of stone A</source>
        <translation>Mixed Doubles: Position von Stein A</translation>
    </message>
    <message>
        <source>Position of stone A</source>
        <translation>Position von Stein A</translation>
    </message>
    <message>
        <source>Preset position of stone A</source>
        <translation>Vorgegebene Position von Stein A</translation>
    </message>
    <message>
        <source>&amp;Preset:</source>
        <translation>&amp;Vorgabe:</translation>
    </message>
    <message>
        <source>Image files</source>
        <translation>Bilddateien</translation>
    </message>
    <message>
        <source>Colours</source>
        <translation>Farben</translation>
    </message>
    <message>
        <source>&amp;Colour...</source>
        <translation>&amp;Farbe...</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>&amp;Save colours</source>
        <translation>Farben &amp;speichern</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Linien</translation>
    </message>
    <message>
        <source>Ice</source>
        <translation>Eis</translation>
    </message>
    <message>
        <source>Ice (alert)</source>
        <translation>Eis (Warnung)</translation>
    </message>
    <message>
        <source>12-foot ring</source>
        <translation>12-Fuss-Ring</translation>
    </message>
    <message>
        <source>8-foot ring</source>
        <translation>8-Fuss-Ring</translation>
    </message>
    <message>
        <source>4-foot ring</source>
        <translation>4-Fuss-Ring</translation>
    </message>
    <message>
        <source>Button</source>
        <translation>Button</translation>
    </message>
    <message>
        <source>Dark stones</source>
        <translation>Dunkle Steine</translation>
    </message>
    <message>
        <source>Light stones</source>
        <translation>Helle Steine</translation>
    </message>
    <message>
        <source>Button colour %1</source>
        <translation>Schaltflächenfarbe %1</translation>
    </message>
    <message>
        <source>Reset co&amp;lours</source>
        <translation>Farben zu&amp;rücksetzen</translation>
    </message>
    <message>
        <source>Graphics</source>
        <translation>Grafik</translation>
    </message>
    <message>
        <source>Image resolution (pixels)</source>
        <translation>Bildauflösung (Pixel)</translation>
    </message>
    <message>
        <source>A house picture is this many pixels wide and twice as high; a diagram twice as wide and one and a half times as high.</source>
        <translation>Ein Bild des Hauses ist so viele Pixel breit und doppelt so hoch; ein Diagramm doppelt so breit und anderthalbmal so hoch.</translation>
    </message>
    <message>
        <source>R&amp;esolution (pixels):</source>
        <translation>Auf&amp;lösung (Pixel):</translation>
    </message>
    <message>
        <source>The colours could not be saved: %1</source>
        <translation>Die Farben konnten nicht gespeichert werden: %1</translation>
    </message>
</context>
<context>
    <name>HelpCommands</name>
    <message>
        <source>The user guide could not be opened:
%1</source>
        <translation>Das Benutzerhandbuch konnte nicht geöffnet werden:
%1</translation>
    </message>
</context>
<context>
    <name>LanguagePageWidget</name>
    <message>
        <source>Language of the &amp;program</source>
        <translation>Sprache des &amp;Programms</translation>
    </message>
    <message>
        <source>Language of the &amp;guidelines</source>
        <translation>Sprache der &amp;Richtlinien</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
</context>
<context>
    <name>LineScore</name>
    <message>
        <source>Line score</source>
        <translation>Spielverlauf</translation>
    </message>
    <message>
        <source>End</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>* hammer (last stone), X not counted (a score of 9 or more), E extra end</source>
        <translation>* Hammer (letzter Stein), X nicht gezählt (Resultat 9 oder mehr), E Zusatzend</translation>
    </message>
    <message>
        <source>End efficiency</source>
        <translation>End-Effizienz</translation>
    </message>
    <message>
        <source>Hammer ends</source>
        <translation>Ends mit Hammer</translation>
    </message>
    <message>
        <source>Blanks with hammer</source>
        <translation>Leere Ends mit Hammer</translation>
    </message>
    <message>
        <source>Scored 1 with hammer</source>
        <translation>1 Punkt mit Hammer</translation>
    </message>
    <message>
        <source>Scored 2 with hammer</source>
        <translation>2 Punkte mit Hammer</translation>
    </message>
    <message>
        <source>Scored 3 or more with hammer</source>
        <translation>3 oder mehr Punkte mit Hammer</translation>
    </message>
    <message>
        <source>Stolen against: 1</source>
        <translation>Steal kassiert: 1</translation>
    </message>
    <message>
        <source>Stolen against: 2 or more</source>
        <translation>Steal kassiert: 2 oder mehr</translation>
    </message>
    <message>
        <source>Ends without hammer</source>
        <translation>Ends ohne Hammer</translation>
    </message>
    <message>
        <source>Steals</source>
        <translation>Steals</translation>
    </message>
    <message>
        <source>Hammer efficiency</source>
        <translation>Hammer-Effizienz</translation>
    </message>
    <message>
        <source>Force efficiency</source>
        <translation>Force-Effizienz</translation>
    </message>
    <message>
        <source>Steal efficiency</source>
        <translation>Steal-Effizienz</translation>
    </message>
    <message>
        <source>Steal defence</source>
        <translation>Steal-Abwehr</translation>
    </message>
    <message>
        <source>First end&apos;s hammer: %1</source>
        <translation>Hammer im ersten End: %1</translation>
    </message>
    <message>
        <source>Extra ends: %1</source>
        <translation>Zusatzends: %1</translation>
    </message>
    <message>
        <source>Pace</source>
        <translation>Spieltempo</translation>
    </message>
    <message>
        <source>End length</source>
        <translation>Dauer des Ends</translation>
    </message>
    <message>
        <source>Mean interval</source>
        <translation>Mittlerer Abstand</translation>
    </message>
    <message>
        <source>Longest interval</source>
        <translation>Längster Abstand</translation>
    </message>
    <message>
        <source>Missing times</source>
        <translation>Fehlende Zeiten</translation>
    </message>
    <message>
        <source>Tournament form of %1</source>
        <translation>Turnierverlauf von %1</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>Opponent</source>
        <translation>Gegner</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Resultat</translation>
    </message>
    <message>
        <source>Opponents</source>
        <translation>Gegner zusammen</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Export report as P&amp;DF…</source>
        <translation>Bericht als &amp;PDF exportieren…</translation>
    </message>
    <message>
        <source>Export s&amp;hot data…</source>
        <translation>Schussdaten e&amp;xportieren…</translation>
    </message>
    <message>
        <source>Write the shot data of games as tables for a spreadsheet, R or Python</source>
        <translation>Die Schussdaten von Spielen als Tabellen für eine Tabellenkalkulation, R oder Python schreiben</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Previous stone</source>
        <translation>&amp;Vorheriger Stein</translation>
    </message>
    <message>
        <source>&amp;First stone of the game</source>
        <translation>&amp;Erster Stein des Spiels</translation>
    </message>
    <message>
        <source>&amp;Go to end…</source>
        <translation>Zu End &amp;springen…</translation>
    </message>
    <message>
        <source>&amp;Move stone</source>
        <translation>Stein &amp;bewegen</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>Nach &amp;oben</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation>Nach &amp;unten</translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation>Nach &amp;links</translation>
    </message>
    <message>
        <source>&amp;Right</source>
        <translation>Nach &amp;rechts</translation>
    </message>
    <message>
        <source>&amp;Set most important shot</source>
        <translation>Wichtigsten Stein &amp;festlegen</translation>
    </message>
    <message>
        <source>S&amp;how most important shot…</source>
        <translation>Wichtigsten Stein &amp;anzeigen…</translation>
    </message>
    <message>
        <source>Go to most &amp;important shot</source>
        <translation>Zum w&amp;ichtigsten Stein gehen</translation>
    </message>
    <message>
        <source>Remove last &amp;tag</source>
        <translation>Letzte &amp;Markierung entfernen</translation>
    </message>
    <message>
        <source>&amp;Clear pending correction</source>
        <translation>Ausstehende &amp;Korrektur aufheben</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>&amp;Set up game…</source>
        <translation>Spiel &amp;einrichten…</translation>
    </message>
    <message>
        <source>Set-up pa&amp;ges</source>
        <translation>Einrichtungs&amp;seiten</translation>
    </message>
    <message>
        <source>&amp;Category…</source>
        <translation>&amp;Kategorie…</translation>
    </message>
    <message>
        <source>C&amp;ompetition…</source>
        <translation>&amp;Wettkampf…</translation>
    </message>
    <message>
        <source>&amp;Teams…</source>
        <translation>&amp;Teams…</translation>
    </message>
    <message>
        <source>&amp;Players…</source>
        <translation>&amp;Spieler…</translation>
    </message>
    <message>
        <source>Stone co&amp;lours…</source>
        <translation>Stein&amp;farben…</translation>
    </message>
    <message>
        <source>Last stone in the &amp;first end…</source>
        <translation>Letzter Stein im &amp;ersten End…</translation>
    </message>
    <message>
        <source>&amp;Statistician…</source>
        <translation>St&amp;atistiker…</translation>
    </message>
    <message>
        <source>Back to set-&amp;up…</source>
        <translation>Zurück zur Ein&amp;richtung…</translation>
    </message>
    <message>
        <source>Change line-up &amp;during the game…</source>
        <translation>Aufstellung &amp;während des Spiels ändern…</translation>
    </message>
    <message>
        <source>&amp;Player of this stone…</source>
        <translation>S&amp;pieler dieses Steins…</translation>
    </message>
    <message>
        <source>&amp;End not played out…</source>
        <translation>End &amp;nicht fertig gespielt…</translation>
    </message>
    <message>
        <source>L&amp;ate team…</source>
        <translation>&amp;Verspätetes Team…</translation>
    </message>
    <message>
        <source>&amp;Correct previous end…</source>
        <translation>Vorheriges End &amp;korrigieren…</translation>
    </message>
    <message>
        <source>Choose first &amp;thrower…</source>
        <translation>Ersten Spie&amp;ler wählen…</translation>
    </message>
    <message>
        <source>Power play &amp;left</source>
        <translation>Power Play l&amp;inks</translation>
    </message>
    <message>
        <source>Power play &amp;right</source>
        <translation>Power Play re&amp;chts</translation>
    </message>
    <message>
        <source>T&amp;ime-out…</source>
        <translation>&amp;Time-out…</translation>
    </message>
    <message>
        <source>&amp;Quick statistics</source>
        <translation>Sc&amp;hnellstatistik</translation>
    </message>
    <message>
        <source>&amp;Finish or re-open game</source>
        <translation>Spiel a&amp;bschliessen oder wieder öffnen</translation>
    </message>
    <message>
        <source>Summar&amp;y…</source>
        <translation>Zusammen&amp;fassung…</translation>
    </message>
    <message>
        <source>Switch database link &amp;off</source>
        <translation>Datenbankverknüpfung a&amp;usschalten</translation>
    </message>
    <message>
        <source>&amp;Timing</source>
        <translation>&amp;Zeitmessung</translation>
    </message>
    <message>
        <source>Start clock of team &amp;1</source>
        <translation>Uhr von Team &amp;1 starten</translation>
    </message>
    <message>
        <source>Start clock of team &amp;2</source>
        <translation>Uhr von Team &amp;2 starten</translation>
    </message>
    <message>
        <source>&amp;Stop clocks</source>
        <translation>Uhren &amp;stoppen</translation>
    </message>
    <message>
        <source>Game timer &amp;display</source>
        <translation>&amp;Anzeige der Spielzeit</translation>
    </message>
    <message>
        <source>&amp;Used time</source>
        <translation>&amp;Verbrauchte Zeit</translation>
    </message>
    <message>
        <source>&amp;Deviation from plan</source>
        <translation>&amp;Abweichung vom Plan</translation>
    </message>
    <message>
        <source>&amp;Remaining time</source>
        <translation>&amp;Restzeit</translation>
    </message>
    <message>
        <source>S&amp;et game timer…</source>
        <translation>Spielzeit &amp;einstellen…</translation>
    </message>
    <message>
        <source>&amp;Reset game timer…</source>
        <translation>Spielzeit zu&amp;rücksetzen…</translation>
    </message>
    <message>
        <source>Stopwatch st&amp;art</source>
        <translation>Stoppuhr s&amp;tarten</translation>
    </message>
    <message>
        <source>Stopwatch st&amp;op</source>
        <translation>Stoppuhr st&amp;oppen</translation>
    </message>
    <message>
        <source>Stopwatch s&amp;plit</source>
        <translation>Stoppuhr Zwisc&amp;henzeit</translation>
    </message>
    <message>
        <source>Stopwatch to &amp;comment</source>
        <translation>Stoppuhr in den &amp;Kommentar</translation>
    </message>
    <message>
        <source>Stopwatch rese&amp;t</source>
        <translation>Stoppuhr &amp;nullstellen</translation>
    </message>
    <message>
        <source>Stopwatch &amp;mode</source>
        <translation>Stoppuhr-&amp;Modus</translation>
    </message>
    <message>
        <source>&amp;Start and stop</source>
        <translation>&amp;Start und Stopp</translation>
    </message>
    <message>
        <source>S&amp;plit times</source>
        <translation>&amp;Zwischenzeiten</translation>
    </message>
    <message>
        <source>&amp;Game timer bar</source>
        <translation>&amp;Spielzeit-Leiste</translation>
    </message>
    <message>
        <source>Stop&amp;watch bar</source>
        <translation>Stopp&amp;uhr-Leiste</translation>
    </message>
    <message>
        <source>G&amp;uidelines</source>
        <translation>&amp;Richtlinien</translation>
    </message>
    <message>
        <source>&amp;Advanced handle options</source>
        <translation>Erweiterte &amp;Griffoptionen</translation>
    </message>
    <message>
        <source>&amp;Position recording</source>
        <translation>&amp;Positionserfassung</translation>
    </message>
    <message>
        <source>Swap playing &amp;direction</source>
        <translation>Spielrichtung &amp;tauschen</translation>
    </message>
    <message>
        <source>&amp;Second house view</source>
        <translation>&amp;Zweite Hausansicht</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Time of day</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>&amp;New game</source>
        <translation>&amp;Neues Spiel</translation>
    </message>
    <message>
        <source>Start a new game</source>
        <translation>Ein neues Spiel beginnen</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>Ö&amp;ffnen…</translation>
    </message>
    <message>
        <source>Open a saved game or a CIS file</source>
        <translation>Ein gespeichertes Spiel oder eine CIS-Datei öffnen</translation>
    </message>
    <message>
        <source>Open game</source>
        <translation>Spiel öffnen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save the active game</source>
        <translation>Das aktive Spiel speichern</translation>
    </message>
    <message>
        <source>Save &amp;as…</source>
        <translation>Speichern &amp;unter…</translation>
    </message>
    <message>
        <source>Save the active game under another name</source>
        <translation>Das aktive Spiel unter einem anderen Namen speichern</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chliessen</translation>
    </message>
    <message>
        <source>Close the active game</source>
        <translation>Das aktive Spiel schliessen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Close all games and end the program</source>
        <translation>Alle Spiele schliessen und das Programm beenden</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Recent games</source>
        <translation>&amp;Zuletzt geöffnete Spiele</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Toolbars</source>
        <translation>&amp;Symbolleisten</translation>
    </message>
    <message>
        <source>&amp;Fit panes</source>
        <translation>Bereiche &amp;anpassen</translation>
    </message>
    <message>
        <source>Application &amp;look</source>
        <translation>&amp;Erscheinungsbild</translation>
    </message>
    <message>
        <source>Use the %1 look</source>
        <translation>Erscheinungsbild %1 verwenden</translation>
    </message>
    <message>
        <source>Look-styled &amp;buttons</source>
        <translation>Sc&amp;haltflächen im Erscheinungsbild</translation>
    </message>
    <message>
        <source>Draw the form&apos;s buttons in the application look</source>
        <translation>Die Schaltflächen des Formulars im Erscheinungsbild der Anwendung zeichnen</translation>
    </message>
    <message>
        <source>&amp;Reset window layout…</source>
        <translation>&amp;Fensteranordnung zurücksetzen…</translation>
    </message>
    <message>
        <source>Put the toolbars back in their places and return to the Blue look</source>
        <translation>Die Symbolleisten an ihren Platz zurücksetzen und zum Erscheinungsbild Blue zurückkehren</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Fenster</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;User guide</source>
        <translation>&amp;Benutzerhandbuch</translation>
    </message>
    <message>
        <source>Open the user guide</source>
        <translation>Das Benutzerhandbuch öffnen</translation>
    </message>
    <message>
        <source>Open the maker&apos;s update page in the browser</source>
        <translation>Die Update-Seite des Herstellers im Browser öffnen</translation>
    </message>
    <message>
        <source>&amp;About HAVRIK Coach Tool</source>
        <translation>&amp;Über HAVRIK Coach Tool</translation>
    </message>
    <message>
        <source>Program name and version</source>
        <translation>Programmname und Version</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Stopwatch</source>
        <translation>Stoppuhr</translation>
    </message>
    <message>
        <source>Game timer</source>
        <translation>Spielzeit</translation>
    </message>
    <message>
        <source>&amp;Tile</source>
        <translation>&amp;Nebeneinander</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation>Ü&amp;berlappend</translation>
    </message>
    <message>
        <source>&amp;Next window</source>
        <translation>Nä&amp;chstes Fenster</translation>
    </message>
    <message>
        <source>&amp;Previous window</source>
        <translation>&amp;Vorheriges Fenster</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Spiele</translation>
    </message>
    <message>
        <source>Li&amp;ne-up…</source>
        <translation>&amp;Aufstellung…</translation>
    </message>
    <message>
        <source>&amp;Mixed doubles: thrower assignment…</source>
        <translation>Mixed Doubles: Spieler&amp;zuteilung…</translation>
    </message>
    <message>
        <source>T&amp;imes to comment</source>
        <translation>&amp;Zeiten in den Kommentar</translation>
    </message>
    <message>
        <source>Tagging pa&amp;nel</source>
        <translation>Markierungs&amp;bereich</translation>
    </message>
    <message>
        <source>Save ta&amp;gs</source>
        <translation>Markierungen spei&amp;chern</translation>
    </message>
    <message>
        <source>Check for up&amp;dates</source>
        <translation>Nach &amp;Updates suchen</translation>
    </message>
    <message>
        <source>&amp;Statistics</source>
        <translation>S&amp;tatistik</translation>
    </message>
    <message>
        <source>&amp;Statistics report…</source>
        <translation>&amp;Statistikbericht…</translation>
    </message>
    <message>
        <source>&amp;Diagram…</source>
        <translation>&amp;Diagramm…</translation>
    </message>
    <message>
        <source>&amp;Analysis…</source>
        <translation>&amp;Analyse…</translation>
    </message>
    <message>
        <source>&amp;Comments…</source>
        <translation>&amp;Kommentare…</translation>
    </message>
    <message>
        <source>&amp;Tournament statistics…</source>
        <translation>&amp;Turnierstatistik…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Drucken…</translation>
    </message>
    <message>
        <source>Print pre&amp;view…</source>
        <translation>Druck&amp;vorschau…</translation>
    </message>
    <message>
        <source>Data&amp;base options…</source>
        <translation>Datenbank&amp;optionen…</translation>
    </message>
    <message>
        <source>P&amp;references…</source>
        <translation>Einstellun&amp;gen…</translation>
    </message>
    <message>
        <source>Change the program&apos;s settings</source>
        <translation>Die Einstellungen des Programms ändern</translation>
    </message>
    <message>
        <source>Compare s&amp;tatisticians…</source>
        <translation>S&amp;tatistiker vergleichen…</translation>
    </message>
    <message>
        <source>Compare two statisticians&apos; records of one game</source>
        <translation>Zwei Aufzeichnungen eines Spiels von verschiedenen Statistikern vergleichen</translation>
    </message>
    <message>
        <source>&amp;Line score and efficiency…</source>
        <translation>Spielverlauf und &amp;Effizienz…</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>The settings could not be saved: %1</source>
        <translation>Die Einstellungen konnten nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>The minutes must be a whole number from 0 to %1.</source>
        <translation>Die Minuten müssen eine ganze Zahl von 0 bis %1 sein.</translation>
    </message>
    <message>
        <source>The seconds must be a whole number from 0 to %1.</source>
        <translation>Die Sekunden müssen eine ganze Zahl von 0 bis %1 sein.</translation>
    </message>
    <message>
        <source>The image resolution must be a whole number of pixels from %1 to %2.</source>
        <translation>Die Bildauflösung muss eine ganze Zahl von %1 bis %2 Pixeln sein.</translation>
    </message>
</context>
<context>
    <name>QColorDialog</name>
    <message>
        <source>Hu&amp;e:</source>
        <translation>Farb&amp;ton:</translation>
    </message>
    <message>
        <source>&amp;Val:</source>
        <translation>Hell&amp;igkeit:</translation>
    </message>
    <message>
        <source>&amp;Green:</source>
        <translation>&amp;Grün:</translation>
    </message>
    <message>
        <source>&amp;Custom colors</source>
        <translation>B&amp;enutzerdefinierte Farben</translation>
    </message>
    <message>
        <source>&amp;Add to Custom Colors</source>
        <translation>Zu benutzerdefinierten Farben hinzu&amp;fügen</translation>
    </message>
    <message>
        <source>&amp;Pick Screen Color</source>
        <translation>Farbe vom Bildschirm &amp;wählen</translation>
    </message>
</context>
<context>
    <name>QMdiSubWindow</name>
    <message>
        <source>&amp;Restore</source>
        <translation>Wieder&amp;herstellen</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation>Ver&amp;schieben</translation>
    </message>
    <message>
        <source>&amp;Size</source>
        <translation>&amp;Größe</translation>
    </message>
    <message>
        <source>Mi&amp;nimize</source>
        <translation>M&amp;inimieren</translation>
    </message>
    <message>
        <source>Ma&amp;ximize</source>
        <translation>Ma&amp;ximieren</translation>
    </message>
    <message>
        <source>Stay on &amp;Top</source>
        <translation>Im &amp;Vordergrund bleiben</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Games</source>
        <translation>Spiele</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>SavePage</name>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 ist kein Ordner.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist. Create it?</source>
        <translation>Der Ordner %1 existiert nicht. Anlegen?</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>Der Ordner %1 konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>No file can be written in the folder %1.</source>
        <translation>Im Ordner %1 kann keine Datei geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>SavePageWidget</name>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <source>Choose a folder</source>
        <translation>Ordner wählen</translation>
    </message>
    <message>
        <source>Browse for the folder for games</source>
        <translation>Ordner für Spiele suchen</translation>
    </message>
    <message>
        <source>Browse for the folder for backups</source>
        <translation>Ordner für Sicherungen suchen</translation>
    </message>
    <message>
        <source>Save the game automatically</source>
        <translation>Spiel automatisch speichern</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Folder for &amp;games</source>
        <translation>Ordner für &amp;Spiele</translation>
    </message>
    <message>
        <source>Folder for &amp;backups of finished games</source>
        <translation>Ordner für Si&amp;cherungen beendeter Spiele</translation>
    </message>
    <message>
        <source>After every &amp;stone</source>
        <translation>Nach jedem S&amp;tein</translation>
    </message>
    <message>
        <source>After every fou&amp;rth stone</source>
        <translation>Nach jedem &amp;vierten Stein</translation>
    </message>
    <message>
        <source>After every &amp;end</source>
        <translation>Nach jedem &amp;End</translation>
    </message>
    <message>
        <source>O&amp;ff</source>
        <translation>A&amp;us</translation>
    </message>
</context>
<context>
    <name>ScoreSheet</name>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Team</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Aufgabe</translation>
    </message>
    <message>
        <source>Handle</source>
        <translation>Handle</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>Bemerkung</translation>
    </message>
</context>
<context>
    <name>ShotDataDialog</name>
    <message>
        <source>%1 already holds %2.
Replace these tables?</source>
        <translation>%1 enthält bereits %2.
Diese Tabellen ersetzen?</translation>
    </message>
    <message>
        <source>Export shot data</source>
        <translation>Schussdaten exportieren</translation>
    </message>
    <message>
        <source>&amp;Game files:</source>
        <translation>&amp;Spieldateien:</translation>
    </message>
    <message>
        <source>Game files to export</source>
        <translation>Zu exportierende Spieldateien</translation>
    </message>
    <message>
        <source>&amp;Add…</source>
        <translation>&amp;Hinzufügen…</translation>
    </message>
    <message>
        <source>Add game files</source>
        <translation>Spieldateien hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>Remove the chosen game files</source>
        <translation>Die gewählten Spieldateien entfernen</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Zielordner</translation>
    </message>
    <message>
        <source>&amp;Browse…</source>
        <translation>&amp;Durchsuchen…</translation>
    </message>
    <message>
        <source>Choose the output folder</source>
        <translation>Den Zielordner wählen</translation>
    </message>
    <message>
        <source>Output &amp;folder:</source>
        <translation>&amp;Zielordner:</translation>
    </message>
    <message>
        <source>Format of the tables</source>
        <translation>Format der Tabellen</translation>
    </message>
    <message>
        <source>F&amp;ormat:</source>
        <translation>F&amp;ormat:</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>E&amp;xportieren</translation>
    </message>
    <message>
        <source>Export the shot data</source>
        <translation>Die Schussdaten exportieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Spiele</translation>
    </message>
    <message>
        <source>Exporting the shot data…</source>
        <translation>Die Schussdaten werden exportiert…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The shot data was written.
Games: %1
Folder: %2
Tables: %3</source>
        <translation>Die Schussdaten wurden geschrieben.
Spiele: %1
Ordner: %2
Tabellen: %3</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2
No table was written.</source>
        <translation>%1 kann nicht gelesen werden: %2
Es wurde keine Tabelle geschrieben.</translation>
    </message>
    <message>
        <source>The export was cancelled. The tables in %1 are as they were.</source>
        <translation>Der Export wurde abgebrochen. Die Tabellen in %1 sind unverändert.</translation>
    </message>
    <message>
        <source>The tables cannot be written: %1
The tables in %2 are as they were.</source>
        <translation>Die Tabellen können nicht geschrieben werden: %1
Die Tabellen in %2 sind unverändert.</translation>
    </message>
</context>
<context>
    <name>TimePageWidget</name>
    <message>
        <source>Game timer</source>
        <translation>Spielzeit</translation>
    </message>
    <message>
        <source>Stopwatch</source>
        <translation>Stoppuhr</translation>
    </message>
    <message>
        <source>Show the &amp;game timer</source>
        <translation>Spiel&amp;zeit anzeigen</translation>
    </message>
    <message>
        <source>&amp;Start the timer when a task is chosen</source>
        <translation>Uhr beim Wählen einer &amp;Aufgabe starten</translation>
    </message>
    <message>
        <source>Stop the timer when &amp;points are chosen</source>
        <translation>Uhr beim Wählen der &amp;Punkte anhalten</translation>
    </message>
    <message>
        <source>Stop the timer on &amp;OK</source>
        <translation>Uhr bei &amp;OK anhalten</translation>
    </message>
    <message>
        <source>Write the time left into the &amp;comment</source>
        <translation>Restzeit in den &amp;Kommentar schreiben</translation>
    </message>
    <message>
        <source>Write the stopwatch time into the co&amp;mment</source>
        <translation>Stoppuhrzeit in den Ko&amp;mmentar schreiben</translation>
    </message>
    <message>
        <source>Thinking time per end</source>
        <translation>Denkzeit pro End</translation>
    </message>
    <message>
        <source>Minutes per end</source>
        <translation>Minuten pro End</translation>
    </message>
    <message>
        <source>Seconds per end</source>
        <translation>Sekunden pro End</translation>
    </message>
    <message>
        <source>M&amp;inutes:</source>
        <translation>M&amp;inuten:</translation>
    </message>
    <message>
        <source>S&amp;econds:</source>
        <translation>S&amp;ekunden:</translation>
    </message>
    <message>
        <source>Show the stop&amp;watch</source>
        <translation>Stopp&amp;uhr anzeigen</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
</context>
<context>
    <name>TimerBars</name>
    <message>
        <source>Stop both clocks</source>
        <translation>Beide Uhren stoppen</translation>
    </message>
    <message>
        <source>Start the clock of team %1</source>
        <translation>Uhr von Team %1 starten</translation>
    </message>
    <message>
        <source>Stopwatch</source>
        <translation>Stoppuhr</translation>
    </message>
    <message>
        <source>Start the stopwatch</source>
        <translation>Stoppuhr starten</translation>
    </message>
    <message>
        <source>Stop the stopwatch</source>
        <translation>Stoppuhr stoppen</translation>
    </message>
    <message>
        <source>Split time</source>
        <translation>Zwischenzeit</translation>
    </message>
    <message>
        <source>Reset the stopwatch</source>
        <translation>Stoppuhr nullstellen</translation>
    </message>
    <message>
        <source>Write the stopwatch reading into the comment</source>
        <translation>Stoppuhr-Stand in den Kommentar schreiben</translation>
    </message>
</context>
<context>
    <name>TypeListEditor</name>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Nach unten</translation>
    </message>
</context>
</TS>
