<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Agreement</name>
    <message>
        <source>The teams differ: A has %1 and %2, B has %3 and %4.</source>
        <translation>Les équipes diffèrent : A a %1 et %2, B a %3 et %4.</translation>
    </message>
    <message>
        <source>The line-ups of %1 differ: A has %2, B has %3.</source>
        <translation>Les compositions de %1 diffèrent : A a %2, B a %3.</translation>
    </message>
    <message>
        <source>One record is of a mixed-doubles game, the other is not.</source>
        <translation>Un enregistrement est un match de double mixte, l&apos;autre non.</translation>
    </message>
    <message>
        <source>Agreement between statisticians</source>
        <translation>Concordance des statisticiens</translation>
    </message>
    <message>
        <source>Teams</source>
        <translation>Équipes</translation>
    </message>
    <message>
        <source>Stones compared</source>
        <translation>Pierres comparées</translation>
    </message>
    <message>
        <source>Recorded only in A / only in B</source>
        <translation>Enregistrées seulement dans A / seulement dans B</translation>
    </message>
    <message>
        <source>Task agreement</source>
        <translation>Concordance du coup</translation>
    </message>
    <message>
        <source>Handle agreement</source>
        <translation>Concordance de la rotation</translation>
    </message>
    <message>
        <source>Points agreement</source>
        <translation>Concordance des points</translation>
    </message>
    <message>
        <source>Mean absolute points difference</source>
        <translation>Écart absolu moyen des points</translation>
    </message>
    <message>
        <source>Weighted kappa of the points 0-4</source>
        <translation>Kappa pondéré des points 0-4</translation>
    </message>
    <message>
        <source>Pairs in the kappa</source>
        <translation>Paires dans le kappa</translation>
    </message>
    <message>
        <source>Left out of the kappa</source>
        <translation>Exclus du kappa</translation>
    </message>
    <message>
        <source>%1 without points, %2 not counted (7, 8), %3 with bonus points (5, 6)</source>
        <translation>%1 sans points, %2 non comptés (7, 8), %3 avec points bonus (5, 6)</translation>
    </message>
    <message>
        <source>Percentages per player</source>
        <translation>Pourcentages par joueur</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Équipe</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Joueur</translation>
    </message>
    <message>
        <source>Disagreements (%1)</source>
        <translation>Désaccords (%1)</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Manche</translation>
    </message>
    <message>
        <source>Stone</source>
        <translation>Pierre</translation>
    </message>
    <message>
        <source>A task</source>
        <translation>Coup A</translation>
    </message>
    <message>
        <source>A handle</source>
        <translation>Rotation A</translation>
    </message>
    <message>
        <source>A points</source>
        <translation>Points A</translation>
    </message>
    <message>
        <source>B task</source>
        <translation>Coup B</translation>
    </message>
    <message>
        <source>B handle</source>
        <translation>Rotation B</translation>
    </message>
    <message>
        <source>B points</source>
        <translation>Points B</translation>
    </message>
</context>
<context>
    <name>AgreementDialog</name>
    <message>
        <source>Co&amp;mpare</source>
        <translation>C&amp;omparer</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Résumé</translation>
    </message>
    <message>
        <source>Percentages per player</source>
        <translation>Pourcentages par joueur</translation>
    </message>
    <message>
        <source>Disagreements</source>
        <translation>Désaccords</translation>
    </message>
    <message>
        <source>&amp;Disagreements</source>
        <translation>&amp;Désaccords</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Compare statisticians</source>
        <translation>Comparer les statisticiens</translation>
    </message>
    <message>
        <source>File of record A</source>
        <translation>Fichier de l&apos;enregistrement A</translation>
    </message>
    <message>
        <source>File of record B</source>
        <translation>Fichier de l&apos;enregistrement B</translation>
    </message>
    <message>
        <source>Bro&amp;wse…</source>
        <translation>&amp;Parcourir…</translation>
    </message>
    <message>
        <source>Choose the file of record A</source>
        <translation>Choisir le fichier de l&apos;enregistrement A</translation>
    </message>
    <message>
        <source>Brows&amp;e…</source>
        <translation>Pa&amp;rcourir…</translation>
    </message>
    <message>
        <source>Choose the file of record B</source>
        <translation>Choisir le fichier de l&apos;enregistrement B</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Comparer</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Record &amp;A:</source>
        <translation>Enregistrement &amp;A :</translation>
    </message>
    <message>
        <source>Record &amp;B:</source>
        <translation>Enregistrement &amp;B :</translation>
    </message>
    <message>
        <source>&amp;Summary</source>
        <translation>Ré&amp;sumé</translation>
    </message>
    <message>
        <source>&amp;Players</source>
        <translation>&amp;Joueurs</translation>
    </message>
    <message>
        <source>Game files (*.cus *.cub)</source>
        <translation>Fichiers de partie (*.cus *.cub)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Choose a record of the game</source>
        <translation>Choisir un enregistrement de la partie</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>Indicateur</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Choose the files of both records.</source>
        <translation>Choisissez les fichiers des deux enregistrements.</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 ne peut pas être lu : %2</translation>
    </message>
    <message>
        <source>&amp;Disagreements (%1)</source>
        <translation>&amp;Désaccords (%1)</translation>
    </message>
</context>
<context>
    <name>CAboutDialog</name>
    <message>
        <source>About HAVRIK Coach Tool</source>
        <translation>À propos de HAVRIK Coach Tool</translation>
    </message>
    <message>
        <source>&lt;p style=&apos;font-size:15pt; font-weight:600&apos;&gt;HAVRIK Coach Tool&lt;/p&gt;&lt;p&gt;Version %1&lt;/p&gt;&lt;p&gt;Records every stone of a curling game &amp;mdash; who threw it, the called shot, the rotation, how well it was made and where the stones came to rest &amp;mdash; and turns the records into percentages per player, position, team and shot, diagrams and house drawings. Keeps both teams&apos; thinking time, a stopwatch and time-outs.&lt;/p&gt;</source>
        <translation>&lt;p style=&apos;font-size:15pt; font-weight:600&apos;&gt;HAVRIK Coach Tool&lt;/p&gt;&lt;p&gt;Version %1&lt;/p&gt;&lt;p&gt;Enregistre chaque pierre d&apos;une partie de curling &amp;mdash; qui l&apos;a lancée, le coup annoncé, la rotation, sa réussite et l&apos;endroit où les pierres se sont arrêtées &amp;mdash; et en tire des pourcentages par joueur, position, équipe et coup, des diagrammes et des dessins de la maison. Tient le temps de réflexion des deux équipes, un chronomètre et les temps morts.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>CAnalysisDialog</name>
    <message>
        <source>&amp;Show</source>
        <translation>&amp;Afficher</translation>
    </message>
    <message>
        <source>Save &amp;image…</source>
        <translation>Enregistrer l&apos;&amp;image…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Sélection</translation>
    </message>
    <message>
        <source>Plot</source>
        <translation>Tracer</translation>
    </message>
    <message>
        <source>The &amp;target</source>
        <translation>La &amp;cible</translation>
    </message>
    <message>
        <source>The &amp;broom</source>
        <translation>Le &amp;balai</translation>
    </message>
    <message>
        <source>Where it came to &amp;rest</source>
        <translation>Où elle s&apos;est a&amp;rrêtée</translation>
    </message>
</context>
<context>
    <name>CCategoriesBrowser</name>
    <message>
        <source>Categories</source>
        <translation>Catégories</translation>
    </message>
    <message>
        <source>New category</source>
        <translation>Nouvelle catégorie</translation>
    </message>
    <message>
        <source>Edit category</source>
        <translation>Modifier la catégorie</translation>
    </message>
</context>
<context>
    <name>CCategoryDialog</name>
    <message>
        <source>No c&amp;ompetition</source>
        <translation>Aucune c&amp;ompétition</translation>
    </message>
    <message>
        <source>&amp;Category:</source>
        <translation>&amp;Catégorie :</translation>
    </message>
    <message>
        <source>Edit &amp;My Team…</source>
        <translation>Modifier &amp;mon équipe…</translation>
    </message>
    <message>
        <source>&amp;Import…</source>
        <translation>&amp;Importer…</translation>
    </message>
    <message>
        <source>E&amp;xport…</source>
        <translation>E&amp;xporter…</translation>
    </message>
    <message>
        <source>&amp;Reset to defaults…</source>
        <translation>&amp;Rétablir les valeurs par défaut…</translation>
    </message>
    <message>
        <source>Competition category</source>
        <translation>Catégorie de compétition</translation>
    </message>
    <message>
        <source>Choose the competition the game belongs to.</source>
        <translation>Choisissez la compétition à laquelle appartient la partie.</translation>
    </message>
    <message>
        <source>New category</source>
        <translation>Nouvelle catégorie</translation>
    </message>
    <message>
        <source>Edit category</source>
        <translation>Modifier la catégorie</translation>
    </message>
</context>
<context>
    <name>CCommentDialog</name>
    <message>
        <source>&amp;Go to</source>
        <translation>&amp;Aller à</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Commentaires</translation>
    </message>
</context>
<context>
    <name>CCompetitionDialog</name>
    <message>
        <source>Stone &amp;A position:</source>
        <translation>Position de la pierre &amp;A :</translation>
    </message>
    <message>
        <source>Competition</source>
        <translation>Compétition</translation>
    </message>
    <message>
        <source>Event, session, sheet, place and time of the game.</source>
        <translation>Événement, session, piste, lieu et heure de la partie.</translation>
    </message>
    <message>
        <source>&amp;Event:</source>
        <translation>&amp;Événement :</translation>
    </message>
    <message>
        <source>Se&amp;ssion:</source>
        <translation>Sessio&amp;n :</translation>
    </message>
    <message>
        <source>S&amp;heet:</source>
        <translation>P&amp;iste :</translation>
    </message>
    <message>
        <source>&amp;City:</source>
        <translation>&amp;Ville :</translation>
    </message>
    <message>
        <source>N&amp;umber of ends:</source>
        <translation>N&amp;ombre de manches :</translation>
    </message>
    <message>
        <source>&amp;Date and start:</source>
        <translation>&amp;Date et début :</translation>
    </message>
    <message>
        <source>session</source>
        <translation>session</translation>
    </message>
    <message>
        <source>sheet</source>
        <translation>piste</translation>
    </message>
    <message>
        <source>New %1</source>
        <translation>Nouvelle %1</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>Modifier la %1</translation>
    </message>
    <message>
        <source>New event</source>
        <translation>Nouvel événement</translation>
    </message>
    <message>
        <source>Edit event</source>
        <translation>Modifier l&apos;événement</translation>
    </message>
    <message>
        <source>Ask before the &amp;last stone switches</source>
        <translation>Demander avant que la dernière pierre &amp;change de camp</translation>
    </message>
</context>
<context>
    <name>CDiagramChart</name>
    <message>
        <source>Diagram</source>
        <translation>Diagramme</translation>
    </message>
</context>
<context>
    <name>CDiagramDialog</name>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>&amp;Teams</source>
        <translation>É&amp;quipes</translation>
    </message>
    <message>
        <source>&amp;Save image…</source>
        <translation>&amp;Enregistrer l&apos;image…</translation>
    </message>
</context>
<context>
    <name>CEventsBrowser</name>
    <message>
        <source>New event</source>
        <translation>Nouvel événement</translation>
    </message>
    <message>
        <source>Edit event</source>
        <translation>Modifier l&apos;événement</translation>
    </message>
</context>
<context>
    <name>CGotoDialog</name>
    <message>
        <source>Go to end</source>
        <translation>Aller à la manche</translation>
    </message>
    <message>
        <source>&amp;End:</source>
        <translation>&amp;Manche :</translation>
    </message>
</context>
<context>
    <name>CHandleDialog</name>
    <message>
        <source>Handles of the first colour</source>
        <translation>Poignées de la première couleur</translation>
    </message>
    <message>
        <source>Handles of the second colour</source>
        <translation>Poignées de la deuxième couleur</translation>
    </message>
    <message>
        <source>Stone colours</source>
        <translation>Couleurs des pierres</translation>
    </message>
</context>
<context>
    <name>CLSFEDialog</name>
    <message>
        <source>Last stone in the first end</source>
        <translation>Dernière pierre de la première manche</translation>
    </message>
    <message>
        <source>Which team has the last stone in end 1?</source>
        <translation>Quelle équipe a la dernière pierre dans la manche 1 ?</translation>
    </message>
</context>
<context>
    <name>CLateTeamDialog</name>
    <message>
        <source>Late team</source>
        <translation>Équipe en retard</translation>
    </message>
    <message>
        <source>Which team was late?</source>
        <translation>Quelle équipe était en retard ?</translation>
    </message>
</context>
<context>
    <name>CLineScoreDialog</name>
    <message>
        <source>Team %1</source>
        <translation>Équipe %1</translation>
    </message>
    <message>
        <source>Line score</source>
        <translation>Tableau de marque</translation>
    </message>
    <message>
        <source>End efficiency</source>
        <translation>Efficacité par manche</translation>
    </message>
    <message>
        <source>Length of the ends</source>
        <translation>Durée des manches</translation>
    </message>
    <message>
        <source>Pace of the teams</source>
        <translation>Rythme des équipes</translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <translation>C&amp;opier</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Line score and efficiency</source>
        <translation>Tableau de marque et efficacité</translation>
    </message>
    <message>
        <source>End &amp;efficiency</source>
        <translation>&amp;Efficacité par manche</translation>
    </message>
    <message>
        <source>Length of the e&amp;nds</source>
        <translation>Durée des ma&amp;nches</translation>
    </message>
    <message>
        <source>&amp;Pace of the teams</source>
        <translation>&amp;Rythme des équipes</translation>
    </message>
    <message>
        <source>&amp;Line score</source>
        <translation>&amp;Tableau de marque</translation>
    </message>
    <message>
        <source>Hammer</source>
        <translation>Marteau</translation>
    </message>
    <message>
        <source>Not counted</source>
        <translation>Non comptée</translation>
    </message>
    <message>
        <source>Blank end</source>
        <translation>Manche blanche</translation>
    </message>
    <message>
        <source>Extra end</source>
        <translation>Manche supplémentaire</translation>
    </message>
    <message>
        <source>About the ends</source>
        <translation>À propos des manches</translation>
    </message>
    <message>
        <source>Blank ends: %1</source>
        <translation>Manches blanches : %1</translation>
    </message>
</context>
<context>
    <name>CLineupDialog</name>
    <message>
        <source>The team plays with three players (the second sits out)</source>
        <translation>L&apos;équipe joue à trois (le second ne joue pas)</translation>
    </message>
    <message>
        <source>Lead</source>
        <translation>Premier</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Second</translation>
    </message>
    <message>
        <source>Third</source>
        <translation>Troisième</translation>
    </message>
    <message>
        <source>Fourth</source>
        <translation>Quatrième</translation>
    </message>
    <message>
        <source>Alternate</source>
        <translation>Remplaçant</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Joueur</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Skip</translation>
    </message>
    <message>
        <source>&amp;Rename player…</source>
        <translation>&amp;Renommer le joueur…</translation>
    </message>
    <message>
        <source>Rename player</source>
        <translation>Renommer le joueur</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
</context>
<context>
    <name>CLineupWizard</name>
    <message>
        <source>Line-up</source>
        <translation>Composition</translation>
    </message>
</context>
<context>
    <name>CMISDialog</name>
    <message>
        <source>&amp;Go to this stone</source>
        <translation>&amp;Aller à cette pierre</translation>
    </message>
    <message>
        <source>Most important shot</source>
        <translation>Coup le plus important</translation>
    </message>
    <message>
        <source>&amp;Text:</source>
        <translation>&amp;Texte :</translation>
    </message>
    <message>
        <source>Stone:</source>
        <translation>Pierre :</translation>
    </message>
</context>
<context>
    <name>CMixedDoublesDialog</name>
    <message>
        <source>&amp;Power play</source>
        <translation>&amp;Power play</translation>
    </message>
    <message>
        <source>First thrower</source>
        <translation>Premier lanceur</translation>
    </message>
    <message>
        <source>Thrower</source>
        <translation>Lanceur</translation>
    </message>
    <message>
        <source>Which team delivers first in this end?</source>
        <translation>Quelle équipe lance en premier dans cette manche ?</translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation>À &amp;gauche</translation>
    </message>
    <message>
        <source>&amp;Right</source>
        <translation>À &amp;droite</translation>
    </message>
</context>
<context>
    <name>CNameNoteDialog</name>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nom :</translation>
    </message>
    <message>
        <source>N&amp;ote:</source>
        <translation>N&amp;ote :</translation>
    </message>
</context>
<context>
    <name>CPlayerDialog</name>
    <message>
        <source>Players of team %1</source>
        <translation>Joueurs de l&apos;équipe %1</translation>
    </message>
    <message>
        <source>New player</source>
        <translation>Nouveau joueur</translation>
    </message>
    <message>
        <source>Edit player</source>
        <translation>Modifier le joueur</translation>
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
        <translation>&amp;Nom :</translation>
    </message>
    <message>
        <source>N&amp;umber:</source>
        <translation>N&amp;uméro :</translation>
    </message>
    <message>
        <source>N&amp;ote:</source>
        <translation>N&amp;ote :</translation>
    </message>
</context>
<context>
    <name>CPlayerOrder</name>
    <message>
        <source>Player of this stone</source>
        <translation>Joueur de cette pierre</translation>
    </message>
    <message>
        <source>&amp;Player:</source>
        <translation>&amp;Joueur :</translation>
    </message>
</context>
<context>
    <name>CPlayersBrowser</name>
    <message>
        <source>New player</source>
        <translation>Nouveau joueur</translation>
    </message>
    <message>
        <source>Edit player</source>
        <translation>Modifier le joueur</translation>
    </message>
</context>
<context>
    <name>CPreferencesDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
</context>
<context>
    <name>CPrintPreviewDialog</name>
    <message>
        <source>The report could not be saved to the file %1.</source>
        <translation>Le rapport n&apos;a pas pu être enregistré dans le fichier %1.</translation>
    </message>
    <message>
        <source>Export report as PDF</source>
        <translation>Exporter le rapport en PDF</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>Documents PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The pages could not be saved to the file %1.</source>
        <translation>Les pages n&apos;ont pas pu être enregistrées dans le fichier %1.</translation>
    </message>
    <message>
        <source>The pages could not be printed.</source>
        <translation>Les pages n&apos;ont pas pu être imprimées.</translation>
    </message>
    <message>
        <source>Print preview</source>
        <translation>Aperçu avant impression</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Pages</translation>
    </message>
</context>
<context>
    <name>CRegistryListBox</name>
    <message>
        <source>Ne&amp;w…</source>
        <translation>&amp;Nouveau…</translation>
    </message>
    <message>
        <source>&amp;Edit…</source>
        <translation>&amp;Modifier…</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>C&amp;lear selection</source>
        <translation>&amp;Effacer la sélection</translation>
    </message>
</context>
<context>
    <name>CResultDialog</name>
    <message>
        <source>Database</source>
        <translation>Base de données</translation>
    </message>
</context>
<context>
    <name>CSetGameTimerDialog</name>
    <message>
        <source>Sa&amp;me time for both teams</source>
        <translation>&amp;Même temps pour les deux équipes</translation>
    </message>
    <message>
        <source>Set game timer</source>
        <translation>Régler le temps de jeu</translation>
    </message>
    <message>
        <source>M&amp;inutes</source>
        <translation>M&amp;inutes</translation>
    </message>
    <message>
        <source>&amp;Seconds</source>
        <translation>&amp;Secondes</translation>
    </message>
</context>
<context>
    <name>CSetupWizard</name>
    <message>
        <source>Game set-up</source>
        <translation>Configuration de la partie</translation>
    </message>
    <message>
        <source>Set up the game</source>
        <translation>Configurer la partie</translation>
    </message>
    <message>
        <source>Describe the game before its first stone.</source>
        <translation>Décrivez la partie avant sa première pierre.</translation>
    </message>
    <message>
        <source>The pages that follow ask for the competition, the two teams and their players, the colour of each team&apos;s stone handles, the team with the last stone in the first end and who records the game.

Every page can be opened alone later from the Game menu.</source>
        <translation>Les pages suivantes demandent la compétition, les deux équipes et leurs joueurs, la couleur des poignées des pierres de chaque équipe, l&apos;équipe qui a la dernière pierre dans la première manche et qui enregistre la partie.

Chaque page peut être rouverte seule plus tard depuis le menu Partie.</translation>
    </message>
    <message>
        <source>The game is set up</source>
        <translation>La partie est configurée</translation>
    </message>
    <message>
        <source>Every page is filled in.</source>
        <translation>Toutes les pages sont remplies.</translation>
    </message>
    <message>
        <source>Press Finish to keep these settings. The shot-entry form is then ready for the first stone.</source>
        <translation>Cliquez sur Terminer pour conserver ces réglages. Le formulaire de saisie est alors prêt pour la première pierre.</translation>
    </message>
</context>
<context>
    <name>CSplash</name>
    <message>
        <source>Curling statistics</source>
        <translation>Statistiques de curling</translation>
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
        <translation>Statisticien</translation>
    </message>
    <message>
        <source>Who records this game?</source>
        <translation>Qui enregistre cette partie ?</translation>
    </message>
    <message>
        <source>&amp;First statistician:</source>
        <translation>Pre&amp;mier statisticien :</translation>
    </message>
    <message>
        <source>&amp;Second statistician:</source>
        <translation>&amp;Deuxième statisticien :</translation>
    </message>
    <message>
        <source>New statistician</source>
        <translation>Nouveau statisticien</translation>
    </message>
    <message>
        <source>Edit statistician</source>
        <translation>Modifier le statisticien</translation>
    </message>
</context>
<context>
    <name>CStatsDialog</name>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Change &amp;view</source>
        <translation>Changer de &amp;vue</translation>
    </message>
    <message>
        <source>Copy vi&amp;sible</source>
        <translation>Copier ce qui est visi&amp;ble</translation>
    </message>
    <message>
        <source>Copy &amp;all</source>
        <translation>Copier &amp;tout</translation>
    </message>
    <message>
        <source>&amp;Expand all</source>
        <translation>Tout &amp;déplier</translation>
    </message>
    <message>
        <source>Colla&amp;pse all</source>
        <translation>Tout &amp;replier</translation>
    </message>
</context>
<context>
    <name>CSummaryWizard</name>
    <message>
        <source>Game summary</source>
        <translation>Résumé de la partie</translation>
    </message>
    <message>
        <source>Summary of the game</source>
        <translation>Résumé de la partie</translation>
    </message>
    <message>
        <source>What mattered in this game.</source>
        <translation>Ce qui a compté dans cette partie.</translation>
    </message>
    <message>
        <source>Each of the next three pages holds one free text. Finish keeps them with the game; Cancel leaves the game as it was.</source>
        <translation>Chacune des trois pages suivantes contient un texte libre. Terminer les conserve avec la partie ; Annuler laisse la partie telle qu&apos;elle était.</translation>
    </message>
    <message>
        <source>Summary complete</source>
        <translation>Résumé terminé</translation>
    </message>
    <message>
        <source>All three texts are written.</source>
        <translation>Les trois textes sont rédigés.</translation>
    </message>
    <message>
        <source>Press Finish to keep the three texts with the game.</source>
        <translation>Cliquez sur Terminer pour conserver les trois textes avec la partie.</translation>
    </message>
</context>
<context>
    <name>CTALVGraphicsVIEW</name>
    <message>
        <source>Colour</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Choose colour…</source>
        <translation>Choisir la couleur…</translation>
    </message>
    <message>
        <source>Reset colours</source>
        <translation>Rétablir les couleurs</translation>
    </message>
    <message>
        <source>Swap ring colours</source>
        <translation>Permuter les couleurs des cercles</translation>
    </message>
    <message>
        <source>Out of play</source>
        <translation>Hors jeu</translation>
    </message>
    <message>
        <source>Pick up</source>
        <translation>Ramasser</translation>
    </message>
    <message>
        <source>Go to its delivery</source>
        <translation>Aller à son lancer</translation>
    </message>
    <message>
        <source>Go back to the shot that last moved it</source>
        <translation>Revenir au coup qui l&apos;a déplacée en dernier</translation>
    </message>
    <message>
        <source>Show broom</source>
        <translation>Afficher le balai</translation>
    </message>
    <message>
        <source>Show target</source>
        <translation>Afficher la cible</translation>
    </message>
    <message>
        <source>Save image…</source>
        <translation>Enregistrer l&apos;image…</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Darker</source>
        <translation>Plus foncé</translation>
    </message>
    <message>
        <source>Lighter</source>
        <translation>Plus clair</translation>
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
        <translation>I i-e</translation>
    </message>
    <message>
        <source>O i-o</source>
        <translation>O i-e</translation>
    </message>
    <message>
        <source>I o-i</source>
        <translation>I e-i</translation>
    </message>
    <message>
        <source>O o-i</source>
        <translation>O e-i</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Retour</translation>
    </message>
</context>
<context>
    <name>CTagging</name>
    <message>
        <source>Video tagging</source>
        <translation>Marquage vidéo</translation>
    </message>
    <message>
        <source>Delivery</source>
        <translation>Lancer</translation>
    </message>
    <message>
        <source>Sweeping</source>
        <translation>Balayage</translation>
    </message>
    <message>
        <source>Line call</source>
        <translation>Appel de ligne</translation>
    </message>
    <message>
        <source>Strategy</source>
        <translation>Stratégie</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>Temps fort</translation>
    </message>
    <message>
        <source>Key moment</source>
        <translation>Moment clé</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Bon</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>Faible</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>Séquence</translation>
    </message>
    <message>
        <source>Last tag set</source>
        <translation>Dernière marque posée</translation>
    </message>
</context>
<context>
    <name>CTeamDialog</name>
    <message>
        <source>My Team plays in the &amp;second place</source>
        <translation>Mon équipe joue en &amp;deuxième position</translation>
    </message>
    <message>
        <source>Teams</source>
        <translation>Équipes</translation>
    </message>
    <message>
        <source>The two teams of the game and their codes.</source>
        <translation>Les deux équipes de la partie et leurs codes.</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Équipe</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Team &amp;%1:</source>
        <translation>Équipe &amp;%1 :</translation>
    </message>
    <message>
        <source>New team</source>
        <translation>Nouvelle équipe</translation>
    </message>
    <message>
        <source>Edit team</source>
        <translation>Modifier l&apos;équipe</translation>
    </message>
</context>
<context>
    <name>CTeamEntryDialog</name>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nom :</translation>
    </message>
    <message>
        <source>&amp;Code:</source>
        <translation>&amp;Code :</translation>
    </message>
    <message>
        <source>N&amp;ote:</source>
        <translation>N&amp;ote :</translation>
    </message>
</context>
<context>
    <name>CTeamsBrowser</name>
    <message>
        <source>New team</source>
        <translation>Nouvelle équipe</translation>
    </message>
    <message>
        <source>Edit team</source>
        <translation>Modifier l&apos;équipe</translation>
    </message>
    <message>
        <source>Edit My Team</source>
        <translation>Modifier mon équipe</translation>
    </message>
</context>
<context>
    <name>CTimeoutDialog</name>
    <message>
        <source>Time-out</source>
        <translation>Temps mort</translation>
    </message>
    <message>
        <source>&amp;Text:</source>
        <translation>&amp;Texte :</translation>
    </message>
    <message>
        <source>Team:</source>
        <translation>Équipe :</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>Manche :</translation>
    </message>
    <message>
        <source>Stone:</source>
        <translation>Pierre :</translation>
    </message>
</context>
<context>
    <name>CTournamentFirstGamePlayerDialog</name>
    <message>
        <source>Players of the followed team</source>
        <translation>Joueurs de l&apos;équipe suivie</translation>
    </message>
    <message>
        <source>The tournament&apos;s players by position:</source>
        <translation>Les joueurs du tournoi par position :</translation>
    </message>
    <message>
        <source>Name of player %1</source>
        <translation>Nom du joueur %1</translation>
    </message>
    <message>
        <source>Position of player %1</source>
        <translation>Position du joueur %1</translation>
    </message>
</context>
<context>
    <name>CTournamentLineScoreDialog</name>
    <message>
        <source>Games of the team</source>
        <translation>Matchs de l&apos;équipe</translation>
    </message>
    <message>
        <source>End efficiency</source>
        <translation>Efficacité par manche</translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <translation>C&amp;opier</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Line score and efficiency: %1</source>
        <translation>Tableau de marque et efficacité : %1</translation>
    </message>
    <message>
        <source>&amp;Games of the team</source>
        <translation>&amp;Matchs de l&apos;équipe</translation>
    </message>
    <message>
        <source>Left out:</source>
        <translation>Laissés de côté :</translation>
    </message>
    <message>
        <source>Games left out</source>
        <translation>Matchs laissés de côté</translation>
    </message>
    <message>
        <source>End &amp;efficiency over all games</source>
        <translation>&amp;Efficacité par manche sur tous les matchs</translation>
    </message>
</context>
<context>
    <name>CTournamentPlayerDialog</name>
    <message>
        <source>Players of the followed team</source>
        <translation>Joueurs de l&apos;équipe suivie</translation>
    </message>
    <message>
        <source>Who of the tournament&apos;s players is each player of this game?</source>
        <translation>À quel joueur du tournoi correspond chaque joueur de cette partie ?</translation>
    </message>
    <message>
        <source>Tournament player for %1</source>
        <translation>Joueur du tournoi pour %1</translation>
    </message>
</context>
<context>
    <name>CTournamentStatsDialog</name>
    <message>
        <source>&amp;Add games…</source>
        <translation>&amp;Ajouter des parties…</translation>
    </message>
    <message>
        <source>&amp;Statistics</source>
        <translation>&amp;Statistiques</translation>
    </message>
    <message>
        <source>&amp;Diagram</source>
        <translation>&amp;Diagramme</translation>
    </message>
    <message>
        <source>Games of the tournament</source>
        <translation>Parties du tournoi</translation>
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
        <translation>Ajouter des parties</translation>
    </message>
    <message>
        <source>Adding games…</source>
        <translation>Ajout des parties…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Tournament statistics</source>
        <translation>Statistiques du tournoi</translation>
    </message>
    <message>
        <source>Tournament statistics: %1</source>
        <translation>Statistiques du tournoi : %1</translation>
    </message>
    <message>
        <source>&amp;Line score…</source>
        <translation>&amp;Tableau de marque…</translation>
    </message>
    <message>
        <source>%1: %2 no longer plays in this game</source>
        <translation>%1 : %2 ne joue plus dans ce match</translation>
    </message>
</context>
<context>
    <name>CTournamentTeamDialog</name>
    <message>
        <source>Followed team</source>
        <translation>Équipe suivie</translation>
    </message>
    <message>
        <source>Which team does the tournament follow?</source>
        <translation>Quelle équipe le tournoi suit-il ?</translation>
    </message>
    <message>
        <source>Team %1</source>
        <translation>Équipe %1</translation>
    </message>
</context>
<context>
    <name>CTypesDialog</name>
    <message>
        <source>&amp;Add to the list</source>
        <translation>&amp;Ajouter à la liste</translation>
    </message>
</context>
<context>
    <name>CWizardEndMainDialog</name>
    <message>
        <source>A free text that stays with the game.</source>
        <translation>Un texte libre conservé avec la partie.</translation>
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
        <translation>%1 : %2, non comptée</translation>
    </message>
    <message>
        <source>%1 scores %2</source>
        <translation>%1 marque %2</translation>
    </message>
    <message>
        <source>By position</source>
        <translation>Par position</translation>
    </message>
    <message>
        <source>By team: %1</source>
        <translation>Par équipe : %1</translation>
    </message>
    <message>
        <source>Coach&apos;s report</source>
        <translation>Rapport de l&apos;entraîneur</translation>
    </message>
    <message>
        <source>Diagram of percentages</source>
        <translation>Diagramme des pourcentages</translation>
    </message>
    <message>
        <source>E: extra end</source>
        <translation>E : manche supplémentaire</translation>
    </message>
    <message>
        <source>End %1</source>
        <translation>Manche %1</translation>
    </message>
    <message>
        <source>Extra end %1</source>
        <translation>Manche supplémentaire %1</translation>
    </message>
    <message>
        <source>End efficiency</source>
        <translation>Efficacité par manche</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Manche</translation>
    </message>
    <message>
        <source>Final score</source>
        <translation>Score final</translation>
    </message>
    <message>
        <source>Line score</source>
        <translation>Tableau de marque</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
    <message>
        <source>Score after end %1</source>
        <translation>Score après la manche %1</translation>
    </message>
    <message>
        <source>The diagram shows two ends or more.</source>
        <translation>Le diagramme montre deux manches ou plus.</translation>
    </message>
    <message>
        <source>The lie after each end</source>
        <translation>Les pierres après chaque manche</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>blank end</source>
        <translation>manche blanche</translation>
    </message>
    <message>
        <source>X (grey): not counted (a score of 9 or more)</source>
        <translation>X (gris) : non comptée (score de 9 ou plus)</translation>
    </message>
    <message>
        <source>hammer in the first end: %1</source>
        <translation>marteau à la première manche : %1</translation>
    </message>
    <message>
        <source>hammer: %1</source>
        <translation>marteau : %1</translation>
    </message>
    <message>
        <source>▲ in the corner: the hammer (last stone) of the end</source>
        <translation>▲ dans le coin : le marteau (dernière pierre) de la manche</translation>
    </message>
</context>
<context>
    <name>ConfigMenu</name>
    <message>
        <source>&amp;Configuration</source>
        <translation>&amp;Configuration</translation>
    </message>
    <message>
        <source>&amp;New category…</source>
        <translation>&amp;Nouvelle catégorie…</translation>
    </message>
    <message>
        <source>&amp;Delete category…</source>
        <translation>&amp;Supprimer la catégorie…</translation>
    </message>
    <message>
        <source>Edit &amp;My Team…</source>
        <translation>Modifier &amp;mon équipe…</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>&amp;Exporter…</translation>
    </message>
    <message>
        <source>&amp;Import…</source>
        <translation>&amp;Importer…</translation>
    </message>
    <message>
        <source>New category</source>
        <translation>Nouvelle catégorie</translation>
    </message>
</context>
<context>
    <name>ConfigurationPage</name>
    <message>
        <source>Please enter the name of the configuration file.</source>
        <translation>Veuillez saisir le nom du fichier de configuration.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a configuration file.</source>
        <translation>%1 est un dossier, pas un fichier de configuration.</translation>
    </message>
    <message>
        <source>The configuration file %1 does not exist. Use it anyway? It is created at the next start.</source>
        <translation>Le fichier de configuration %1 n&apos;existe pas. L&apos;utiliser quand même ? Il sera créé au prochain démarrage.</translation>
    </message>
</context>
<context>
    <name>ConfigurationPageWidget</name>
    <message>
        <source>&amp;Use a configuration file</source>
        <translation>&amp;Utiliser un fichier de configuration</translation>
    </message>
    <message>
        <source>&amp;No configuration file</source>
        <translation>&amp;Aucun fichier de configuration</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Parcourir...</translation>
    </message>
    <message>
        <source>Remark types</source>
        <translation>Types de remarques</translation>
    </message>
    <message>
        <source>Comment types</source>
        <translation>Types de commentaires</translation>
    </message>
    <message>
        <source>Configuration file</source>
        <translation>Fichier de configuration</translation>
    </message>
    <message>
        <source>Where the settings are kept</source>
        <translation>Emplacement des paramètres</translation>
    </message>
    <message>
        <source>A changed configuration file is used from the next start of the program.</source>
        <translation>Un fichier de configuration modifié est utilisé à partir du prochain démarrage du programme.</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>&amp;Settings are kept in:</source>
        <translation>Les para&amp;mètres sont conservés dans :</translation>
    </message>
</context>
<context>
    <name>DatabaseOptionsDialog</name>
    <message>
        <source>&amp;Database link</source>
        <translation>&amp;Lien avec la base de données</translation>
    </message>
    <message>
        <source>Database options</source>
        <translation>Options de la base de données</translation>
    </message>
    <message>
        <source>Event identifier</source>
        <translation>Identifiant de l&apos;événement</translation>
    </message>
    <message>
        <source>Session identifier</source>
        <translation>Identifiant de la session</translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation>Piste</translation>
    </message>
    <message>
        <source>&amp;Event ID:</source>
        <translation>&amp;ID de l&apos;événement :</translation>
    </message>
    <message>
        <source>&amp;Session ID:</source>
        <translation>ID de la &amp;session :</translation>
    </message>
    <message>
        <source>S&amp;heet:</source>
        <translation>&amp;Piste :</translation>
    </message>
    <message>
        <source>The event identifier must be a whole number from %1 to %2.</source>
        <translation>L&apos;identifiant de l&apos;événement doit être un nombre entier de %1 à %2.</translation>
    </message>
    <message>
        <source>The session identifier must be a whole number from %1 to %2.</source>
        <translation>L&apos;identifiant de la session doit être un nombre entier de %1 à %2.</translation>
    </message>
    <message>
        <source>The database identifiers could not be saved in the settings.</source>
        <translation>Les identifiants de la base de données n&apos;ont pas pu être enregistrés dans les paramètres.</translation>
    </message>
    <message>
        <source>The game has begun: its identifiers stay as they are and become the settings for the next game.</source>
        <translation>La partie a commencé : ses identifiants restent tels quels et deviennent les réglages de la prochaine partie.</translation>
    </message>
</context>
<context>
    <name>GeneralPageWidget</name>
    <message>
        <source>Open the set-up wizard for a new game</source>
        <translation>Ouvrir l&apos;assistant de configuration pour une nouvelle partie</translation>
    </message>
    <message>
        <source>Open the summary wizard at the end of a game</source>
        <translation>Ouvrir l&apos;assistant de résumé à la fin d&apos;une partie</translation>
    </message>
    <message>
        <source>Show the warning of an incomplete entry</source>
        <translation>Afficher l&apos;avertissement d&apos;une saisie incomplète</translation>
    </message>
    <message>
        <source>Remind of the most important shot (MIS)</source>
        <translation>Rappeler le coup le plus important (MIS)</translation>
    </message>
    <message>
        <source>Show the scoring guideline of the chosen task</source>
        <translation>Afficher la directive de notation du coup choisi</translation>
    </message>
    <message>
        <source>Allow bonus and super points</source>
        <translation>Autoriser les points bonus et super</translation>
    </message>
    <message>
        <source>Wheelchair curling</source>
        <translation>Curling en fauteuil roulant</translation>
    </message>
    <message>
        <source>Mixed doubles</source>
        <translation>Double mixte</translation>
    </message>
    <message>
        <source>Ask who has the last stone (last-stone switch)</source>
        <translation>Demander qui a la dernière pierre (changement de la dernière pierre)</translation>
    </message>
    <message>
        <source>Show percentages while the game is in progress</source>
        <translation>Afficher les pourcentages pendant la partie</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
</context>
<context>
    <name>GraphicsPageWidget</name>
    <message>
        <source>House view</source>
        <translation>Vue de la maison</translation>
    </message>
    <message>
        <source>Show the &amp;house view</source>
        <translation>Afficher la &amp;maison</translation>
    </message>
    <message>
        <source>Show the &amp;target mark</source>
        <translation>Afficher la marque de &amp;cible</translation>
    </message>
    <message>
        <source>Show the &amp;broom</source>
        <translation>Afficher le &amp;balai</translation>
    </message>
    <message>
        <source>&amp;Rotate the sheet (third state: to the right)</source>
        <translation>&amp;Tourner la piste (troisième état : vers la droite)</translation>
    </message>
    <message>
        <source>First end played &amp;up</source>
        <translation>Première manche jouée vers le &amp;haut</translation>
    </message>
    <message>
        <source>First end played &amp;down</source>
        <translation>Première manche jouée vers le b&amp;as</translation>
    </message>
    <message>
        <source>Sizes</source>
        <translation>Tailles</translation>
    </message>
    <message>
        <source>Stone size</source>
        <translation>Taille des pierres</translation>
    </message>
    <message>
        <source>House size</source>
        <translation>Taille de la maison</translation>
    </message>
    <message>
        <source>Line of a moved stone</source>
        <translation>Ligne d&apos;une pierre déplacée</translation>
    </message>
    <message>
        <source>Mixed doubles: position of stone A</source>
        <translation>Double mixte : position de la pierre A</translation>
    </message>
    <message>
        <source>Position of stone A</source>
        <translation>Position de la pierre A</translation>
    </message>
    <message>
        <source>Preset position of stone A</source>
        <translation>Position préréglée de la pierre A</translation>
    </message>
    <message>
        <source>&amp;Preset:</source>
        <translation>&amp;Préréglage :</translation>
    </message>
    <message>
        <source>Image files</source>
        <translation>Fichiers d&apos;image</translation>
    </message>
    <message>
        <source>Colours</source>
        <translation>Couleurs</translation>
    </message>
    <message>
        <source>&amp;Colour...</source>
        <translation>C&amp;ouleur...</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>&amp;Save colours</source>
        <translation>&amp;Enregistrer les couleurs</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Lignes</translation>
    </message>
    <message>
        <source>Ice</source>
        <translation>Glace</translation>
    </message>
    <message>
        <source>Ice (alert)</source>
        <translation>Glace (alerte)</translation>
    </message>
    <message>
        <source>12-foot ring</source>
        <translation>Cercle de 12 pieds</translation>
    </message>
    <message>
        <source>8-foot ring</source>
        <translation>Cercle de 8 pieds</translation>
    </message>
    <message>
        <source>4-foot ring</source>
        <translation>Cercle de 4 pieds</translation>
    </message>
    <message>
        <source>Button</source>
        <translation>Bouton</translation>
    </message>
    <message>
        <source>Dark stones</source>
        <translation>Pierres foncées</translation>
    </message>
    <message>
        <source>Light stones</source>
        <translation>Pierres claires</translation>
    </message>
    <message>
        <source>Button colour %1</source>
        <translation>Couleur de bouton %1</translation>
    </message>
    <message>
        <source>Reset co&amp;lours</source>
        <translation>Rétablir les co&amp;uleurs</translation>
    </message>
    <message>
        <source>Graphics</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Image resolution (pixels)</source>
        <translation>Résolution de l&apos;image (pixels)</translation>
    </message>
    <message>
        <source>A house picture is this many pixels wide and twice as high; a diagram twice as wide and one and a half times as high.</source>
        <translation>Une image de la maison a cette largeur en pixels et le double en hauteur ; un diagramme le double en largeur et une fois et demie en hauteur.</translation>
    </message>
    <message>
        <source>R&amp;esolution (pixels):</source>
        <translation>&amp;Résolution (pixels) :</translation>
    </message>
    <message>
        <source>The colours could not be saved: %1</source>
        <translation>Les couleurs n&apos;ont pas pu être enregistrées : %1</translation>
    </message>
</context>
<context>
    <name>HelpCommands</name>
    <message>
        <source>The user guide could not be opened:
%1</source>
        <translation>Le guide de l&apos;utilisateur n&apos;a pas pu être ouvert :
%1</translation>
    </message>
</context>
<context>
    <name>LanguagePageWidget</name>
    <message>
        <source>Language of the &amp;program</source>
        <translation>Langue du &amp;programme</translation>
    </message>
    <message>
        <source>Language of the &amp;guidelines</source>
        <translation>Langue des &amp;instructions</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
</context>
<context>
    <name>LineScore</name>
    <message>
        <source>Line score</source>
        <translation>Tableau de marque</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Manche</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>* hammer (last stone), X not counted (a score of 9 or more), E extra end</source>
        <translation>* marteau (dernière pierre), X non comptée (score de 9 ou plus), E manche supplémentaire</translation>
    </message>
    <message>
        <source>End efficiency</source>
        <translation>Efficacité par manche</translation>
    </message>
    <message>
        <source>Hammer ends</source>
        <translation>Manches avec le marteau</translation>
    </message>
    <message>
        <source>Blanks with hammer</source>
        <translation>Manches blanches avec le marteau</translation>
    </message>
    <message>
        <source>Scored 1 with hammer</source>
        <translation>1 point avec le marteau</translation>
    </message>
    <message>
        <source>Scored 2 with hammer</source>
        <translation>2 points avec le marteau</translation>
    </message>
    <message>
        <source>Scored 3 or more with hammer</source>
        <translation>3 points ou plus avec le marteau</translation>
    </message>
    <message>
        <source>Stolen against: 1</source>
        <translation>Vol subi : 1</translation>
    </message>
    <message>
        <source>Stolen against: 2 or more</source>
        <translation>Vol subi : 2 ou plus</translation>
    </message>
    <message>
        <source>Ends without hammer</source>
        <translation>Manches sans le marteau</translation>
    </message>
    <message>
        <source>Steals</source>
        <translation>Vols</translation>
    </message>
    <message>
        <source>Hammer efficiency</source>
        <translation>Efficacité avec le marteau</translation>
    </message>
    <message>
        <source>Force efficiency</source>
        <translation>Efficacité à forcer</translation>
    </message>
    <message>
        <source>Steal efficiency</source>
        <translation>Efficacité de vol</translation>
    </message>
    <message>
        <source>Steal defence</source>
        <translation>Défense contre le vol</translation>
    </message>
    <message>
        <source>First end&apos;s hammer: %1</source>
        <translation>Marteau à la première manche : %1</translation>
    </message>
    <message>
        <source>Extra ends: %1</source>
        <translation>Manches supplémentaires : %1</translation>
    </message>
    <message>
        <source>Pace</source>
        <translation>Rythme</translation>
    </message>
    <message>
        <source>End length</source>
        <translation>Durée de la manche</translation>
    </message>
    <message>
        <source>Mean interval</source>
        <translation>Intervalle moyen</translation>
    </message>
    <message>
        <source>Longest interval</source>
        <translation>Intervalle le plus long</translation>
    </message>
    <message>
        <source>Missing times</source>
        <translation>Temps manquants</translation>
    </message>
    <message>
        <source>Tournament form of %1</source>
        <translation>Parcours de %1 dans le tournoi</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Match</translation>
    </message>
    <message>
        <source>Opponent</source>
        <translation>Adversaire</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Opponents</source>
        <translation>Adversaires</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Export report as P&amp;DF…</source>
        <translation>Exporter le rapport en &amp;PDF…</translation>
    </message>
    <message>
        <source>Export s&amp;hot data…</source>
        <translation>E&amp;xporter les données des tirs…</translation>
    </message>
    <message>
        <source>Write the shot data of games as tables for a spreadsheet, R or Python</source>
        <translation>Écrire les données des tirs de parties en tableaux pour un tableur, R ou Python</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Previous stone</source>
        <translation>Pierre &amp;précédente</translation>
    </message>
    <message>
        <source>&amp;First stone of the game</source>
        <translation>P&amp;remière pierre de la partie</translation>
    </message>
    <message>
        <source>&amp;Go to end…</source>
        <translation>&amp;Aller à la manche…</translation>
    </message>
    <message>
        <source>&amp;Move stone</source>
        <translation>&amp;Déplacer la pierre</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>Vers le &amp;haut</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation>Vers le &amp;bas</translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation>Vers la &amp;gauche</translation>
    </message>
    <message>
        <source>&amp;Right</source>
        <translation>Vers la &amp;droite</translation>
    </message>
    <message>
        <source>&amp;Set most important shot</source>
        <translation>Définir le &amp;coup le plus important</translation>
    </message>
    <message>
        <source>S&amp;how most important shot…</source>
        <translation>Affic&amp;her le coup le plus important…</translation>
    </message>
    <message>
        <source>Go to most &amp;important shot</source>
        <translation>Aller au coup le plus &amp;important</translation>
    </message>
    <message>
        <source>Remove last &amp;tag</source>
        <translation>Supprimer la dernière &amp;marque</translation>
    </message>
    <message>
        <source>&amp;Clear pending correction</source>
        <translation>&amp;Effacer la correction en attente</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Partie</translation>
    </message>
    <message>
        <source>&amp;Set up game…</source>
        <translation>Con&amp;figurer la partie…</translation>
    </message>
    <message>
        <source>Set-up pa&amp;ges</source>
        <translation>&amp;Pages de configuration</translation>
    </message>
    <message>
        <source>&amp;Category…</source>
        <translation>&amp;Catégorie…</translation>
    </message>
    <message>
        <source>C&amp;ompetition…</source>
        <translation>C&amp;ompétition…</translation>
    </message>
    <message>
        <source>&amp;Teams…</source>
        <translation>É&amp;quipes…</translation>
    </message>
    <message>
        <source>&amp;Players…</source>
        <translation>&amp;Joueurs…</translation>
    </message>
    <message>
        <source>Stone co&amp;lours…</source>
        <translation>Co&amp;uleurs des pierres…</translation>
    </message>
    <message>
        <source>Last stone in the &amp;first end…</source>
        <translation>Dernière pierre de la &amp;première manche…</translation>
    </message>
    <message>
        <source>&amp;Statistician…</source>
        <translation>&amp;Statisticien…</translation>
    </message>
    <message>
        <source>Back to set-&amp;up…</source>
        <translation>&amp;Retour à la configuration…</translation>
    </message>
    <message>
        <source>Change line-up &amp;during the game…</source>
        <translation>Changer la composition pendant la parti&amp;e…</translation>
    </message>
    <message>
        <source>&amp;Player of this stone…</source>
        <translation>&amp;Joueur de cette pierre…</translation>
    </message>
    <message>
        <source>&amp;End not played out…</source>
        <translation>Manche &amp;non jouée jusqu&apos;au bout…</translation>
    </message>
    <message>
        <source>L&amp;ate team…</source>
        <translation>É&amp;quipe en retard…</translation>
    </message>
    <message>
        <source>&amp;Correct previous end…</source>
        <translation>Corriger la manc&amp;he précédente…</translation>
    </message>
    <message>
        <source>Choose first &amp;thrower…</source>
        <translation>Choisir le premier &amp;lanceur…</translation>
    </message>
    <message>
        <source>Power play &amp;left</source>
        <translation>Power play à &amp;gauche</translation>
    </message>
    <message>
        <source>Power play &amp;right</source>
        <translation>Power play à &amp;droite</translation>
    </message>
    <message>
        <source>T&amp;ime-out…</source>
        <translation>&amp;Temps mort…</translation>
    </message>
    <message>
        <source>&amp;Quick statistics</source>
        <translation>&amp;Statistiques rapides</translation>
    </message>
    <message>
        <source>&amp;Finish or re-open game</source>
        <translation>Terminer ou ro&amp;uvrir la partie</translation>
    </message>
    <message>
        <source>Summar&amp;y…</source>
        <translation>R&amp;ésumé…</translation>
    </message>
    <message>
        <source>Switch database link &amp;off</source>
        <translation>Désacti&amp;ver le lien avec la base de données</translation>
    </message>
    <message>
        <source>&amp;Timing</source>
        <translation>C&amp;hronométrage</translation>
    </message>
    <message>
        <source>Start clock of team &amp;1</source>
        <translation>Démarrer l&apos;horloge de l&apos;équipe &amp;1</translation>
    </message>
    <message>
        <source>Start clock of team &amp;2</source>
        <translation>Démarrer l&apos;horloge de l&apos;équipe &amp;2</translation>
    </message>
    <message>
        <source>&amp;Stop clocks</source>
        <translation>&amp;Arrêter les horloges</translation>
    </message>
    <message>
        <source>Game timer &amp;display</source>
        <translation>A&amp;ffichage du temps de jeu</translation>
    </message>
    <message>
        <source>&amp;Used time</source>
        <translation>Temps &amp;utilisé</translation>
    </message>
    <message>
        <source>&amp;Deviation from plan</source>
        <translation>É&amp;cart par rapport au plan</translation>
    </message>
    <message>
        <source>&amp;Remaining time</source>
        <translation>Temps &amp;restant</translation>
    </message>
    <message>
        <source>S&amp;et game timer…</source>
        <translation>&amp;Régler le temps de jeu…</translation>
    </message>
    <message>
        <source>&amp;Reset game timer…</source>
        <translation>Réinitialiser le temps de &amp;jeu…</translation>
    </message>
    <message>
        <source>Stopwatch st&amp;art</source>
        <translation>Démarrer le &amp;chronomètre</translation>
    </message>
    <message>
        <source>Stopwatch st&amp;op</source>
        <translation>Arrêter le chr&amp;onomètre</translation>
    </message>
    <message>
        <source>Stopwatch s&amp;plit</source>
        <translation>Temps &amp;intermédiaire du chronomètre</translation>
    </message>
    <message>
        <source>Stopwatch to &amp;comment</source>
        <translation>Chronomètre dans le co&amp;mmentaire</translation>
    </message>
    <message>
        <source>Stopwatch rese&amp;t</source>
        <translation>Remettre le chronomètre à &amp;zéro</translation>
    </message>
    <message>
        <source>Stopwatch &amp;mode</source>
        <translation>Mod&amp;e du chronomètre</translation>
    </message>
    <message>
        <source>&amp;Start and stop</source>
        <translation>&amp;Démarrage et arrêt</translation>
    </message>
    <message>
        <source>S&amp;plit times</source>
        <translation>Temps &amp;intermédiaires</translation>
    </message>
    <message>
        <source>&amp;Game timer bar</source>
        <translation>Barre du &amp;temps de jeu</translation>
    </message>
    <message>
        <source>Stop&amp;watch bar</source>
        <translation>Barre du &amp;chronomètre</translation>
    </message>
    <message>
        <source>G&amp;uidelines</source>
        <translation>&amp;Directives</translation>
    </message>
    <message>
        <source>&amp;Advanced handle options</source>
        <translation>Options de &amp;poignée avancées</translation>
    </message>
    <message>
        <source>&amp;Position recording</source>
        <translation>Enregistrement des pos&amp;itions</translation>
    </message>
    <message>
        <source>Swap playing &amp;direction</source>
        <translation>Inverser le &amp;sens de jeu</translation>
    </message>
    <message>
        <source>&amp;Second house view</source>
        <translation>Deu&amp;xième vue de la maison</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Time of day</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>&amp;New game</source>
        <translation>&amp;Nouvelle partie</translation>
    </message>
    <message>
        <source>Start a new game</source>
        <translation>Commencer une nouvelle partie</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Ouvrir…</translation>
    </message>
    <message>
        <source>Open a saved game or a CIS file</source>
        <translation>Ouvrir une partie enregistrée ou un fichier CIS</translation>
    </message>
    <message>
        <source>Open game</source>
        <translation>Ouvrir une partie</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save the active game</source>
        <translation>Enregistrer la partie active</translation>
    </message>
    <message>
        <source>Save &amp;as…</source>
        <translation>Enregistrer &amp;sous…</translation>
    </message>
    <message>
        <source>Save the active game under another name</source>
        <translation>Enregistrer la partie active sous un autre nom</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Close the active game</source>
        <translation>Fermer la partie active</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Close all games and end the program</source>
        <translation>Fermer toutes les parties et quitter le programme</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Recent games</source>
        <translation>Parties &amp;récentes</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Aff&amp;ichage</translation>
    </message>
    <message>
        <source>&amp;Toolbars</source>
        <translation>&amp;Barres d&apos;outils</translation>
    </message>
    <message>
        <source>&amp;Fit panes</source>
        <translation>A&amp;juster les volets</translation>
    </message>
    <message>
        <source>Application &amp;look</source>
        <translation>Apparence de l&apos;&amp;application</translation>
    </message>
    <message>
        <source>Use the %1 look</source>
        <translation>Utiliser l&apos;apparence %1</translation>
    </message>
    <message>
        <source>Look-styled &amp;buttons</source>
        <translation>B&amp;outons selon l&apos;apparence</translation>
    </message>
    <message>
        <source>Draw the form&apos;s buttons in the application look</source>
        <translation>Dessiner les boutons du formulaire avec l&apos;apparence de l&apos;application</translation>
    </message>
    <message>
        <source>&amp;Reset window layout…</source>
        <translation>&amp;Rétablir la disposition des fenêtres…</translation>
    </message>
    <message>
        <source>Put the toolbars back in their places and return to the Blue look</source>
        <translation>Remettre les barres d&apos;outils à leur place et revenir à l&apos;apparence Blue</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>Fe&amp;nêtre</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;User guide</source>
        <translation>&amp;Guide de l&apos;utilisateur</translation>
    </message>
    <message>
        <source>Open the user guide</source>
        <translation>Ouvrir le guide de l&apos;utilisateur</translation>
    </message>
    <message>
        <source>Open the maker&apos;s update page in the browser</source>
        <translation>Ouvrir la page de mises à jour de l&apos;éditeur dans le navigateur</translation>
    </message>
    <message>
        <source>&amp;About HAVRIK Coach Tool</source>
        <translation>À &amp;propos de HAVRIK Coach Tool</translation>
    </message>
    <message>
        <source>Program name and version</source>
        <translation>Nom et version du programme</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Stopwatch</source>
        <translation>Chronomètre</translation>
    </message>
    <message>
        <source>Game timer</source>
        <translation>Temps de jeu</translation>
    </message>
    <message>
        <source>&amp;Tile</source>
        <translation>&amp;Mosaïque</translation>
    </message>
    <message>
        <source>&amp;Cascade</source>
        <translation>&amp;Cascade</translation>
    </message>
    <message>
        <source>&amp;Next window</source>
        <translation>Fenêtre &amp;suivante</translation>
    </message>
    <message>
        <source>&amp;Previous window</source>
        <translation>Fenêtre &amp;précédente</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Parties</translation>
    </message>
    <message>
        <source>Li&amp;ne-up…</source>
        <translation>C&amp;omposition…</translation>
    </message>
    <message>
        <source>&amp;Mixed doubles: thrower assignment…</source>
        <translation>Double mixte : &amp;attribution des lanceurs…</translation>
    </message>
    <message>
        <source>T&amp;imes to comment</source>
        <translation>&amp;Temps dans le commentaire</translation>
    </message>
    <message>
        <source>Tagging pa&amp;nel</source>
        <translation>Panneau des mar&amp;ques</translation>
    </message>
    <message>
        <source>Save ta&amp;gs</source>
        <translation>Enregistrer les &amp;marques</translation>
    </message>
    <message>
        <source>Check for up&amp;dates</source>
        <translation>Rechercher des &amp;mises à jour</translation>
    </message>
    <message>
        <source>&amp;Statistics</source>
        <translation>&amp;Statistiques</translation>
    </message>
    <message>
        <source>&amp;Statistics report…</source>
        <translation>&amp;Rapport statistique…</translation>
    </message>
    <message>
        <source>&amp;Diagram…</source>
        <translation>&amp;Diagramme…</translation>
    </message>
    <message>
        <source>&amp;Analysis…</source>
        <translation>&amp;Analyse…</translation>
    </message>
    <message>
        <source>&amp;Comments…</source>
        <translation>&amp;Commentaires…</translation>
    </message>
    <message>
        <source>&amp;Tournament statistics…</source>
        <translation>Statistiques du &amp;tournoi…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Imprimer…</translation>
    </message>
    <message>
        <source>Print pre&amp;view…</source>
        <translation>&amp;Aperçu avant impression…</translation>
    </message>
    <message>
        <source>Data&amp;base options…</source>
        <translation>Options de la &amp;base de données…</translation>
    </message>
    <message>
        <source>P&amp;references…</source>
        <translation>Pré&amp;férences…</translation>
    </message>
    <message>
        <source>Change the program&apos;s settings</source>
        <translation>Modifier les réglages du programme</translation>
    </message>
    <message>
        <source>Compare s&amp;tatisticians…</source>
        <translation>Comparer les s&amp;tatisticiens…</translation>
    </message>
    <message>
        <source>Compare two statisticians&apos; records of one game</source>
        <translation>Comparer deux enregistrements d&apos;une partie faits par deux statisticiens</translation>
    </message>
    <message>
        <source>&amp;Line score and efficiency…</source>
        <translation>Tableau de &amp;marque et efficacité…</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>The settings could not be saved: %1</source>
        <translation>Les réglages n&apos;ont pas pu être enregistrés : %1</translation>
    </message>
    <message>
        <source>The minutes must be a whole number from 0 to %1.</source>
        <translation>Les minutes doivent être un nombre entier de 0 à %1.</translation>
    </message>
    <message>
        <source>The seconds must be a whole number from 0 to %1.</source>
        <translation>Les secondes doivent être un nombre entier de 0 à %1.</translation>
    </message>
    <message>
        <source>The image resolution must be a whole number of pixels from %1 to %2.</source>
        <translation>La résolution de l&apos;image doit être un nombre entier de pixels de %1 à %2.</translation>
    </message>
</context>
<context>
    <name>QColorDialog</name>
    <message>
        <source>Hu&amp;e:</source>
        <translation>&amp;Teinte :</translation>
    </message>
    <message>
        <source>&amp;Val:</source>
        <translation>&amp;Val :</translation>
    </message>
    <message>
        <source>&amp;Green:</source>
        <translation>V&amp;ert :</translation>
    </message>
    <message>
        <source>&amp;Custom colors</source>
        <translation>&amp;Couleurs personnalisées</translation>
    </message>
    <message>
        <source>&amp;Add to Custom Colors</source>
        <translation>&amp;Ajouter aux couleurs personnalisées</translation>
    </message>
    <message>
        <source>&amp;Pick Screen Color</source>
        <translation>Sélectionner une c&amp;ouleur à l&apos;écran</translation>
    </message>
</context>
<context>
    <name>QMdiSubWindow</name>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurer</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation>&amp;Déplacer</translation>
    </message>
    <message>
        <source>&amp;Size</source>
        <translation>&amp;Taille</translation>
    </message>
    <message>
        <source>Mi&amp;nimize</source>
        <translation>Réd&amp;uire</translation>
    </message>
    <message>
        <source>Ma&amp;ximize</source>
        <translation>A&amp;grandir</translation>
    </message>
    <message>
        <source>Stay on &amp;Top</source>
        <translation>&amp;Laisser au premier plan</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Games</source>
        <translation>Parties</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>SavePage</name>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 n&apos;est pas un dossier.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist. Create it?</source>
        <translation>Le dossier %1 n&apos;existe pas. Le créer ?</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>Le dossier %1 n&apos;a pas pu être créé.</translation>
    </message>
    <message>
        <source>No file can be written in the folder %1.</source>
        <translation>Aucun fichier ne peut être écrit dans le dossier %1.</translation>
    </message>
</context>
<context>
    <name>SavePageWidget</name>
    <message>
        <source>Browse...</source>
        <translation>Parcourir...</translation>
    </message>
    <message>
        <source>Choose a folder</source>
        <translation>Choisir un dossier</translation>
    </message>
    <message>
        <source>Browse for the folder for games</source>
        <translation>Rechercher le dossier des parties</translation>
    </message>
    <message>
        <source>Browse for the folder for backups</source>
        <translation>Rechercher le dossier des sauvegardes</translation>
    </message>
    <message>
        <source>Save the game automatically</source>
        <translation>Enregistrer la partie automatiquement</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>Folder for &amp;games</source>
        <translation>Dossier des par&amp;ties</translation>
    </message>
    <message>
        <source>Folder for &amp;backups of finished games</source>
        <translation>Dossier des sau&amp;vegardes des parties terminées</translation>
    </message>
    <message>
        <source>After every &amp;stone</source>
        <translation>Après chaque pi&amp;erre</translation>
    </message>
    <message>
        <source>After every fou&amp;rth stone</source>
        <translation>Après chaque &amp;quatrième pierre</translation>
    </message>
    <message>
        <source>After every &amp;end</source>
        <translation>Après chaque &amp;manche</translation>
    </message>
    <message>
        <source>O&amp;ff</source>
        <translation>&amp;Désactivé</translation>
    </message>
</context>
<context>
    <name>ScoreSheet</name>
    <message>
        <source>No.</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Équipe</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Joueur</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Coup</translation>
    </message>
    <message>
        <source>Handle</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>Remarque</translation>
    </message>
</context>
<context>
    <name>ShotDataDialog</name>
    <message>
        <source>%1 already holds %2.
Replace these tables?</source>
        <translation>%1 contient déjà %2.
Remplacer ces tableaux ?</translation>
    </message>
    <message>
        <source>Export shot data</source>
        <translation>Exporter les données des tirs</translation>
    </message>
    <message>
        <source>&amp;Game files:</source>
        <translation>&amp;Fichiers de parties :</translation>
    </message>
    <message>
        <source>Game files to export</source>
        <translation>Fichiers de parties à exporter</translation>
    </message>
    <message>
        <source>&amp;Add…</source>
        <translation>&amp;Ajouter…</translation>
    </message>
    <message>
        <source>Add game files</source>
        <translation>Ajouter des fichiers de parties</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Retirer</translation>
    </message>
    <message>
        <source>Remove the chosen game files</source>
        <translation>Retirer les fichiers de parties choisis</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Dossier de sortie</translation>
    </message>
    <message>
        <source>&amp;Browse…</source>
        <translation>&amp;Parcourir…</translation>
    </message>
    <message>
        <source>Choose the output folder</source>
        <translation>Choisir le dossier de sortie</translation>
    </message>
    <message>
        <source>Output &amp;folder:</source>
        <translation>&amp;Dossier de sortie :</translation>
    </message>
    <message>
        <source>Format of the tables</source>
        <translation>Format des tableaux</translation>
    </message>
    <message>
        <source>F&amp;ormat:</source>
        <translation>F&amp;ormat :</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>E&amp;xporter</translation>
    </message>
    <message>
        <source>Export the shot data</source>
        <translation>Exporter les données des tirs</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Parties</translation>
    </message>
    <message>
        <source>Exporting the shot data…</source>
        <translation>Exportation des données des tirs…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>The shot data was written.
Games: %1
Folder: %2
Tables: %3</source>
        <translation>Les données des tirs ont été écrites.
Parties : %1
Dossier : %2
Tableaux : %3</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2
No table was written.</source>
        <translation>%1 ne peut pas être lu : %2
Aucun tableau n’a été écrit.</translation>
    </message>
    <message>
        <source>The export was cancelled. The tables in %1 are as they were.</source>
        <translation>L’exportation a été annulée. Les tableaux dans %1 sont inchangés.</translation>
    </message>
    <message>
        <source>The tables cannot be written: %1
The tables in %2 are as they were.</source>
        <translation>Les tableaux ne peuvent pas être écrits : %1
Les tableaux dans %2 sont inchangés.</translation>
    </message>
</context>
<context>
    <name>TimePageWidget</name>
    <message>
        <source>Game timer</source>
        <translation>Temps de jeu</translation>
    </message>
    <message>
        <source>Stopwatch</source>
        <translation>Chronomètre</translation>
    </message>
    <message>
        <source>Show the &amp;game timer</source>
        <translation>Afficher le &amp;temps de jeu</translation>
    </message>
    <message>
        <source>&amp;Start the timer when a task is chosen</source>
        <translation>&amp;Démarrer l&apos;horloge au choix du coup</translation>
    </message>
    <message>
        <source>Stop the timer when &amp;points are chosen</source>
        <translation>Arrêter l&apos;horloge au choix des &amp;points</translation>
    </message>
    <message>
        <source>Stop the timer on &amp;OK</source>
        <translation>Arrêter l&apos;horloge sur &amp;OK</translation>
    </message>
    <message>
        <source>Write the time left into the &amp;comment</source>
        <translation>Écrire le temps restant dans le &amp;commentaire</translation>
    </message>
    <message>
        <source>Write the stopwatch time into the co&amp;mment</source>
        <translation>Écrire le temps du chronomètre dans le co&amp;mmentaire</translation>
    </message>
    <message>
        <source>Thinking time per end</source>
        <translation>Temps de réflexion par manche</translation>
    </message>
    <message>
        <source>Minutes per end</source>
        <translation>Minutes par manche</translation>
    </message>
    <message>
        <source>Seconds per end</source>
        <translation>Secondes par manche</translation>
    </message>
    <message>
        <source>M&amp;inutes:</source>
        <translation>M&amp;inutes :</translation>
    </message>
    <message>
        <source>S&amp;econds:</source>
        <translation>S&amp;econdes :</translation>
    </message>
    <message>
        <source>Show the stop&amp;watch</source>
        <translation>Afficher le c&amp;hronomètre</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Temps</translation>
    </message>
</context>
<context>
    <name>TimerBars</name>
    <message>
        <source>Stop both clocks</source>
        <translation>Arrêter les deux horloges</translation>
    </message>
    <message>
        <source>Start the clock of team %1</source>
        <translation>Démarrer l&apos;horloge de l&apos;équipe %1</translation>
    </message>
    <message>
        <source>Stopwatch</source>
        <translation>Chronomètre</translation>
    </message>
    <message>
        <source>Start the stopwatch</source>
        <translation>Démarrer le chronomètre</translation>
    </message>
    <message>
        <source>Stop the stopwatch</source>
        <translation>Arrêter le chronomètre</translation>
    </message>
    <message>
        <source>Split time</source>
        <translation>Temps intermédiaire</translation>
    </message>
    <message>
        <source>Reset the stopwatch</source>
        <translation>Remettre le chronomètre à zéro</translation>
    </message>
    <message>
        <source>Write the stopwatch reading into the comment</source>
        <translation>Écrire la valeur du chronomètre dans le commentaire</translation>
    </message>
</context>
<context>
    <name>TypeListEditor</name>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Vers le haut</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Vers le bas</translation>
    </message>
</context>
</TS>
