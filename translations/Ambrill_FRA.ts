<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
<context>
    <name>Application</name>
    <message>
        <source>&amp;About Ambrosk...</source>
        <translation>À &amp;propos d'Ambrosk...</translation>
    </message>
    <message>
        <source>Status...</source>
        <translation>État...</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Chemin</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Destination</translation>
    </message>
    <message>
        <source>Please connect %s.</source>
        <translation>Veuillez connecter %s.</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>PSP</source>
        <translation>PSP</translation>
    </message>
    <message>
        <source>iPod</source>
        <translation>iPod</translation>
    </message>
    <message>
        <source>Zune</source>
        <translation>Zune</translation>
    </message>
    <message>
        <source>Windows Mobile</source>
        <translation>Windows Mobile</translation>
    </message>
    <message>
        <source>BlackBerry</source>
        <translation>BlackBerry</translation>
    </message>
    <message>
        <source>Nokia</source>
        <translation>Nokia</translation>
    </message>
    <message>
        <source>Ready to transfer to %s.</source>
        <translation>Prêt à transférer vers %s.</translation>
    </message>
    <message>
        <source>Looking for the iPod...</source>
        <translation>Recherche de l'iPod...</translation>
    </message>
    <message>
        <source>No iPod was found.
Please connect your iPod and wait until its drive is mounted.</source>
        <translation>Aucun iPod n'a été trouvé.
Connectez votre iPod et attendez que son lecteur soit monté.</translation>
    </message>
    <message>
        <source>Zune software is not found.
Please download and install Zune software at first.</source>
        <translation>Le logiciel Zune est introuvable.
Veuillez d'abord télécharger et installer le logiciel Zune.</translation>
    </message>
    <message>
        <source>No selected file to transfer to %s.</source>
        <translation>Aucun fichier sélectionné à transférer vers %s.</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Appareil</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informations</translation>
    </message>
    <message>
        <source>No file was transferred.
It may because connection was lost.
You can try to transfer again to see the result.</source>
        <translation>Aucun fichier n'a été transféré.
La connexion a peut-être été perdue.
Vous pouvez relancer le transfert et vérifier le résultat.</translation>
    </message>
    <message>
        <source>%1 files were transferred successfully.
%2
You can transfer the remaining files later.</source>
        <translation>Fichiers transférés avec succès : %1.
%2
Vous pourrez transférer les fichiers restants plus tard.</translation>
    </message>
    <message>
        <source>All files were transfered successfully.
%1</source>
        <translation>Tous les fichiers ont été transférés avec succès.
%1</translation>
    </message>
    <message>
        <source>Please disconnect PSP device and enjoy it.</source>
        <translation>Vous pouvez maintenant déconnecter la PSP. Bon divertissement !</translation>
    </message>
    <message>
        <source>There is't enough free space on %s.
Please delete some files on %s or don't transfer some files.</source>
        <translation>Espace libre insuffisant sur %s.
Veuillez supprimer des fichiers sur %s ou transférer moins de fichiers.</translation>
    </message>
    <message>
        <source>Please remove your iPod safely before you unplug it.</source>
        <translation>Retirez votre iPod en toute sécurité avant de le débrancher.</translation>
    </message>
    <message>
        <source>Please connect Zune to your PC,and sync with Zune software.</source>
        <translation>Veuillez connecter votre Zune à votre PC, puis le synchroniser avec le logiciel Zune.</translation>
    </message>
    <message>
        <source>Are you sure to delete the files</source>
        <translation>Voulez-vous vraiment supprimer ces fichiers ?</translation>
    </message>
    <message>
        <source>Transfer finished.</source>
        <translation>Transfert terminé.</translation>
    </message>
    <message>
        <source>The PSP could not be removed safely: the drive is busy or the system's disk service (udisks2) cannot be reached.
Eject it in your file manager before you unplug it.</source>
        <translation>Le PSP n'a pas pu être retiré en toute sécurité : le lecteur est occupé ou le service de disques du système (udisks2) est injoignable.
Éjectez-le dans votre gestionnaire de fichiers avant de le débrancher.</translation>
    </message>
    <message>
        <source>Error when opening</source>
        <translation>Erreur lors de l'ouverture de</translation>
    </message>
    <message>
        <source>File type (%1) is not supported by %2.</source>
        <translation>Le type de fichier (%1) n'est pas pris en charge par %2.</translation>
    </message>
    <message>
        <source>Error when opening file %1 on %2.</source>
        <translation>Erreur lors de l'ouverture du fichier %1 sur %2.</translation>
    </message>
    <message>
        <source>Connection to %1 was lost.</source>
        <translation>La connexion à %1 a été perdue.</translation>
    </message>
    <message>
        <source>Transfer was cancelled.</source>
        <translation>Le transfert a été annulé.</translation>
    </message>
</context>
<context>
    <name>QApplication</name>
    <message>
        <source>File error.</source>
        <translation>Erreur de fichier.</translation>
    </message>
    <message>
        <source>File error: %1</source>
        <translation>Erreur de fichier : %1</translation>
    </message>
    <message>
        <source>Ambrill</source>
        <translation>Ambrill</translation>
    </message>
</context>
<context>
    <name>kovMainWidgetClass</name>
    <message>
        <source>Ambrosk</source>
        <translation>Ambrosk</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>AboutDlgClass</name>
    <message>
        <source>Ambrosk</source>
        <translation>Ambrosk</translation>
    </message>
    <message>
        <source>Ambrosk 1.0.0.6</source>
        <translation>Ambrosk 1.0.0.6</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>Ambrosk</source>
        <translation>Ambrosk</translation>
    </message>
    <message>
        <source>Ambrosk 1.0.0.6</source>
        <translation>Ambrosk 1.0.0.6</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Ambrosk is made and published by Orvex Software. All rights reserved.</source>
        <translation>Ambrosk est développé et publié par Orvex Software. Tous droits réservés.</translation>
    </message>
    <message>
        <source>Ambrosk is made and published by Tamsel Media. All rights reserved.</source>
        <translation>Ambrosk est développé et publié par Tamsel Media. Tous droits réservés.</translation>
    </message>
</context>
<context>
    <name>kovMoveItDlgClass</name>
    <message>
        <source>kovMoveIt</source>
        <translation>kovMoveIt</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Transférer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>Didacticiel</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>À propos...</translation>
    </message>
    <message>
        <source>Queue the selected files</source>
        <translation>Mettre les fichiers sélectionnés en file d'attente</translation>
    </message>
    <message>
        <source>Take the selected files off the queue</source>
        <translation>Retirer les fichiers sélectionnés de la file d'attente</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Send the queued files to their devices</source>
        <translation>Envoyer les fichiers en file d'attente vers leurs appareils</translation>
    </message>
    <message>
        <source>Stop the transfer</source>
        <translation>Arrêter le transfert</translation>
    </message>
    <message>
        <source>Files to send</source>
        <translation>Fichiers à envoyer</translation>
    </message>
    <message>
        <source>Queued files and files on the device</source>
        <translation>Fichiers en file d'attente et fichiers sur l'appareil</translation>
    </message>
    <message>
        <source>Target devices</source>
        <translation>Appareils cibles</translation>
    </message>
    <message>
        <source>Transfer progress</source>
        <translation>Progression du transfert</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
</context>
<context>
    <name>CkovMoveItDlg</name>
    <message>
        <source>kovMoveIt</source>
        <translation>kovMoveIt</translation>
    </message>
    <message>
        <source>Ambrosk</source>
        <translation>Ambrosk</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Transférer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>Didacticiel</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>À propos...</translation>
    </message>
    <message>
        <source>Files added from %1: %2</source>
        <translation>Fichiers ajoutés depuis %1 : %2</translation>
    </message>
    <message>
        <source>Not added: %1</source>
        <translation>Non ajouté : %1</translation>
    </message>
    <message>
        <source>Not sent (cancelled)</source>
        <translation>Non envoyé (annulé)</translation>
    </message>
    <message>
        <source>Not sent</source>
        <translation>Non envoyé</translation>
    </message>
    <message>
        <source>Skipped: a file of this name is already on the device.</source>
        <translation>Ignoré : un fichier de ce nom se trouve déjà sur l'appareil.</translation>
    </message>
    <message>
        <source>Transfer stopped.</source>
        <translation>Transfert arrêté.</translation>
    </message>
    <message>
        <source>Not queued</source>
        <translation>Pas en file d'attente</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>En file d'attente</translation>
    </message>
    <message>
        <source>On the device</source>
        <translation>Sur l'appareil</translation>
    </message>
    <message>
        <source>No web browser could be opened. The page is at:
%1</source>
        <translation>Aucun navigateur web n'a pu être ouvert. La page se trouve à l'adresse :
%1</translation>
    </message>
</context>
<context>
    <name>DoneDlgClass</name>
    <message>
        <source>Transfer Finished</source>
        <translation>Transfert terminé</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>The files transfered successfully</source>
        <translation>Fichiers transférés avec succès</translation>
    </message>
    <message>
        <source>The files transfered unsuccessfully</source>
        <translation>Fichiers non transférés</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CDoneDlg</name>
    <message>
        <source>Transfer Finished</source>
        <translation>Transfert terminé</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>The files transfered successfully</source>
        <translation>Fichiers transférés avec succès</translation>
    </message>
    <message>
        <source>The files transfered unsuccessfully</source>
        <translation>Fichiers non transférés</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Target devices</source>
        <translation>Appareils cibles</translation>
    </message>
    <message>
        <source>No file was transferred: files of these names are already on the device.</source>
        <translation>Aucun fichier n'a été transféré : des fichiers de ces noms se trouvent déjà sur l'appareil.</translation>
    </message>
</context>
<context>
    <name>PspDlgClass</name>
    <message>
        <source>Transfer Size</source>
        <translation>Taille du transfert</translation>
    </message>
    <message>
        <source>Free Space Size</source>
        <translation>Espace libre</translation>
    </message>
    <message>
        <source>Used Space Size</source>
        <translation>Espace utilisé</translation>
    </message>
    <message>
        <source>PSP drive</source>
        <translation>Lecteur PSP</translation>
    </message>
</context>
<context>
    <name>CPspDlg</name>
    <message>
        <source>Transfer Size</source>
        <translation>Taille du transfert</translation>
    </message>
    <message>
        <source>Free Space Size</source>
        <translation>Espace libre</translation>
    </message>
    <message>
        <source>Used Space Size</source>
        <translation>Espace utilisé</translation>
    </message>
    <message>
        <source>0 MB</source>
        <translation>0 MB</translation>
    </message>
</context>
<context>
    <name>CIpodDlg</name>
    <message>
        <source>Ambrill</source>
        <translation>Ambrill</translation>
    </message>
    <message>
        <source>The iPod's database cannot be read.
Nothing is sent to the iPod, and its database is left as it is.</source>
        <translation>La base de données de l'iPod est illisible.
Rien n'est envoyé à l'iPod et sa base de données reste inchangée.</translation>
    </message>
    <message>
        <source>The iPod cannot be used without libgpod.
Please install the package libgpod4.</source>
        <translation>L'iPod ne peut pas être utilisé sans libgpod.
Installez le paquet libgpod4.</translation>
    </message>
</context>
<context>
    <name>IpodDlgClass</name>
    <message>
        <source>iPod:</source>
        <translation>iPod :</translation>
    </message>
</context>
<context>
    <name>ZuneDlgClass</name>
    <message>
        <source>Run Zune software when transfer finished</source>
        <translation>Lancer le logiciel Zune à la fin du transfert</translation>
    </message>
    <message>
        <source>Files go to the Zune software's library.</source>
        <translation>Les fichiers sont ajoutés à la bibliothèque du logiciel Zune.</translation>
    </message>
</context>
<context>
    <name>CZuneDlg</name>
    <message>
        <source>Run Zune software when transfer finished</source>
        <translation>Lancer le logiciel Zune à la fin du transfert</translation>
    </message>
    <message>
        <source>Ambrill</source>
        <translation>Ambrill</translation>
    </message>
</context>
<context>
    <name>LocalDlgClass</name>
    <message>
        <source>Files on this computer.</source>
        <translation>Fichiers de cet ordinateur.</translation>
    </message>
    <message>
        <source>A local folder takes no transfer. Start Ambrill from a task to transfer files to a device.</source>
        <translation>Un dossier local ne reçoit aucun transfert. Lancez Ambrill à partir d'une tâche pour transférer des fichiers vers un appareil.</translation>
    </message>
</context>
<context>
    <name>CommonSettingClass</name>
    <message>
        <source>kovMoveIt</source>
        <translation>kovMoveIt</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>CCommonSetting</name>
    <message>
        <source>kovMoveIt</source>
        <translation>kovMoveIt</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Settings pages</source>
        <translation>Pages des paramètres</translation>
    </message>
</context>
<context>
    <name>GeneralSettingDlgClass</name>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>If there is file with same name when transferring</source>
        <translation>Si un fichier du même nom existe déjà lors du transfert</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Ignorer</translation>
    </message>
</context>
<context>
    <name>CGeneralSettingDlg</name>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>If there is file with same name when transferring</source>
        <translation>Si un fichier du même nom existe déjà lors du transfert</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Ignorer</translation>
    </message>
</context>
<context>
    <name>SettingItunesDlgClass</name>
    <message>
        <source>When transfer finished</source>
        <translation>À la fin du transfert</translation>
    </message>
    <message>
        <source>Keep the iPod connected</source>
        <translation>Garder l'iPod connecté</translation>
    </message>
    <message>
        <source>Remove the iPod safely</source>
        <translation>Retirer l'iPod en toute sécurité</translation>
    </message>
</context>
<context>
    <name>CSettingItunesDlg</name>
    <message>
        <source>When transfer finished</source>
        <translation>À la fin du transfert</translation>
    </message>
    <message>
        <source>Keep the iPod connected</source>
        <translation>Garder l'iPod connecté</translation>
    </message>
    <message>
        <source>Remove the iPod safely</source>
        <translation>Retirer l'iPod en toute sécurité</translation>
    </message>
</context>
<context>
    <name>SettingUsbDlgClass</name>
    <message>
        <source>When transfer finished</source>
        <translation>À la fin du transfert</translation>
    </message>
    <message>
        <source>Safe remove the USB device</source>
        <translation>Retirer l'appareil USB en toute sécurité</translation>
    </message>
    <message>
        <source>Keep the USB device in system</source>
        <translation>Laisser l'appareil USB connecté</translation>
    </message>
</context>
<context>
    <name>CSettingUsbDlg</name>
    <message>
        <source>When transfer finished</source>
        <translation>À la fin du transfert</translation>
    </message>
    <message>
        <source>Safe remove the USB device</source>
        <translation>Retirer l'appareil USB en toute sécurité</translation>
    </message>
    <message>
        <source>Keep the USB device in system</source>
        <translation>Laisser l'appareil USB connecté</translation>
    </message>
</context>
<context>
    <name>SettingZuneDlgClass</name>
    <message>
        <source>How to add files to ZUNE library</source>
        <translation>Ajout de fichiers à la bibliothèque Zune</translation>
    </message>
    <message>
        <source>Don't copy (Add Tamsel output folder to ZUNE monitor folder)</source>
        <translation>Ne pas copier (ajouter le dossier de sortie de Tamsel aux dossiers surveillés par Zune)</translation>
    </message>
    <message>
        <source>Copy files to existing ZUNE monitor folder</source>
        <translation>Copier les fichiers dans un dossier existant surveillé par Zune</translation>
    </message>
</context>
<context>
    <name>CSettingZuneDlg</name>
    <message>
        <source>How to add files to ZUNE library</source>
        <translation>Ajout de fichiers à la bibliothèque Zune</translation>
    </message>
    <message>
        <source>Don't copy (Add Tamsel output folder to ZUNE monitor folder)</source>
        <translation>Ne pas copier (ajouter le dossier de sortie de Tamsel aux dossiers surveillés par Zune)</translation>
    </message>
    <message>
        <source>Don't copy (Add Orvex output folder to ZUNE monitor folder)</source>
        <translation>Ne pas copier (ajouter le dossier de sortie de Orvex aux dossiers surveillés par Zune)</translation>
    </message>
    <message>
        <source>Copy files to existing ZUNE monitor folder</source>
        <translation>Copier les fichiers dans un dossier existant surveillé par Zune</translation>
    </message>
    <message>
        <source>Please Download and Install Zune Software.</source>
        <translation>Veuillez télécharger et installer le logiciel Zune.</translation>
    </message>
</context>
<context>
    <name>SettingActiveSyncDlgClass</name>
    <message>
        <source>Portable players (MTP): files go to the player's video folder.</source>
        <translation>Lecteurs portables (MTP) : les fichiers sont placés dans le dossier vidéo du lecteur.</translation>
    </message>
</context>
<context>
    <name>CSettingActiveSyncDlg</name>
    <message>
        <source>Portable players (MTP): files go to the player's video folder.</source>
        <translation>Lecteurs portables (MTP) : les fichiers sont placés dans le dossier vidéo du lecteur.</translation>
    </message>
</context>
<context>
    <name>CkovMoveItApp</name>
    <message>
        <source>Another transfer (process %1) is working on the queued files. Start Ambrosk again when it has finished.</source>
        <translation>Un autre transfert (processus %1) travaille sur les fichiers en attente. Relancez Ambrosk lorsqu'il sera terminé.</translation>
    </message>
</context>
<context>
    <name>CChooseProfileDlg</name>
    <message>
        <source>Send these files to which device?</source>
        <translation>Vers quel appareil envoyer ces fichiers ?</translation>
    </message>
    <message>
        <source>%1 (ready)</source>
        <translation>%1 (prêt)</translation>
    </message>
    <message>
        <source>%1 (not connected)</source>
        <translation>%1 (non connecté)</translation>
    </message>
    <message>
        <source>%1 (profile cannot be read)</source>
        <translation>%1 (profil illisible)</translation>
    </message>
</context>
</TS>
